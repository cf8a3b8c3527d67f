#include "app/store/DatabaseCopy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "app/store/DatabaseCheck.h"

namespace fg {

namespace fs = std::filesystem;

namespace {
bool writeWhole(const fs::path& file, const std::vector<char>& bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}
}  // namespace

DatabaseCopyResult ensureDatabaseCopy(const fs::path& shipped, const fs::path& documentsCopy,
                                      int64_t nowEpoch) {
    using S = DatabaseCopyResult::Status;
    using V = DatabaseVerdict::State;
    const DatabaseVerdict copy = checkDatabaseFile(documentsCopy, /*mayRecover=*/true);
    if (copy.state == V::sound) return {S::alreadyThere, "", {}};
    if (copy.state == V::unopenable) return {S::unopenable, documentsCopy.string() + ": " + copy.detail, {}};

    const DatabaseVerdict source = checkDatabaseFile(shipped, /*mayRecover=*/false);
    if (source.state != V::sound)
        return {S::shippedUnusable,
                shipped.string() + ": " + (source.state == V::missing ? "missing" : source.detail),
                {}};
    // In one read, not a character at a time: the shipped file is most of a megabyte.
    std::ifstream in(shipped, std::ios::binary | std::ios::ate);
    std::vector<char> bytes;
    if (in.is_open()) {
        const std::streamoff size = in.tellg();
        if (size > 0) {
            bytes.resize(size_t(size));
            in.seekg(0);
            in.read(bytes.data(), size);
        }
    }
    if (!in.is_open() || !in.good() || in.gcount() != std::streamsize(bytes.size()))
        return {S::shippedUnusable, shipped.string() + ": cannot be read", {}};

    fs::path keptAside;
    if (copy.state == V::damaged) {
        keptAside = keepDamagedAside(documentsCopy, nowEpoch);
        if (keptAside.empty())
            return {
                S::cannotKeepAside,
                documentsCopy.string() + " (" + copy.detail + ") cannot be moved: " + std::strerror(errno),
                {}};
    }

    fs::path tmp = documentsCopy;
    tmp += ".copying";
    if (!writeWhole(tmp, bytes) || std::rename(tmp.c_str(), documentsCopy.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        std::error_code ec;
        fs::remove(tmp, ec);
        return {S::copyFailed, documentsCopy.string() + ": " + why, keptAside};
    }
    if (!keptAside.empty()) return {S::replacedDamaged, copy.detail, keptAside};
    return {S::copied, "", {}};
}

}  // namespace fg
