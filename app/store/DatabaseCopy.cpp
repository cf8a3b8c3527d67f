#include "app/store/DatabaseCopy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <future>
#include <system_error>
#include <vector>

#include "app/store/DatabaseCheck.h"
#include "engine/core/OffCallersCpu.h"

namespace fg {

namespace fs = std::filesystem;

namespace {
// Flushes a file written and closed earlier.
bool syncFile(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

// Makes a finished rename durable: the folder's entry is flushed as well as the file.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool writeWhole(const fs::path& file, const std::vector<char>& bytes, bool sync) {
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
    const bool synced = !sync || ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}
}  // namespace

DatabaseCopyResult ensureDatabaseCopy(const fs::path& shipped, const fs::path& documentsCopy,
                                      int64_t nowEpoch, const PrepareCopy& prepare) {
    using S = DatabaseCopyResult::Status;
    using V = DatabaseVerdict::State;
    const DatabaseVerdict copy = checkDatabaseFile(documentsCopy, /*mayRecover=*/true);
    if (copy.state == V::sound) return {S::alreadyThere, "", {}};
    if (copy.state == V::unopenable) return {S::unopenable, documentsCopy.string() + ": " + copy.detail, {}};

    // The shipped file is checked on a thread of its own while its copy is written and flushed
    // under the temporary name; nothing is moved or put in place until the check has passed.
    std::future<DatabaseVerdict> sourceCheck;
    try {
        sourceCheck = std::async(std::launch::async, [&shipped, off = eng::OffCallersCpu()] {
            off.stepAside();
            return checkDatabaseFile(shipped, /*mayRecover=*/false);
        });
    } catch (const std::system_error&) {
        sourceCheck = std::async(std::launch::deferred,
                                 [&shipped] { return checkDatabaseFile(shipped, /*mayRecover=*/false); });
    }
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
    const bool read = in.is_open() && in.good() && in.gcount() == std::streamsize(bytes.size());

    fs::path tmp = documentsCopy;
    tmp += ".copying";
    int writeError = 0;  // what a failed write said, for the log
    auto writeCopy = [&] {
        const bool ok = writeWhole(tmp, bytes, /*sync=*/true);
        writeError = ok ? 0 : errno;
        return ok;
    };
    bool written = read && writeCopy();
    const DatabaseVerdict source = sourceCheck.get();
    auto dropCopy = [&tmp] {
        std::error_code ec;
        fs::remove(tmp, ec);
    };
    if (source.state != V::sound) {
        dropCopy();
        return {S::shippedUnusable,
                shipped.string() + ": " + (source.state == V::missing ? "missing" : source.detail),
                {}};
    }
    if (!read) {
        dropCopy();
        return {S::shippedUnusable, shipped.string() + ": cannot be read", {}};
    }
    bool prepared = false;
    if (prepare && written) {
        if (prepare.needed && !prepare.needed(source)) {
            prepared = true;  // the shipped file holds it already
        } else {
            prepared = prepare.work(tmp) && syncFile(tmp);
            if (!prepared) {
                // It may have left the copy half changed.
                std::fprintf(stderr,
                             "forkgauge: the diary's copy could not be prepared; copied as shipped\n");
                written = writeCopy();
            }
        }
    }

    fs::path keptAside;
    if (copy.state == V::damaged) {
        keptAside = keepDamagedAside(documentsCopy, nowEpoch);
        if (keptAside.empty()) {
            const std::string why = std::strerror(errno);
            dropCopy();
            return {S::cannotKeepAside,
                    documentsCopy.string() + " (" + copy.detail + ") cannot be moved: " + why,
                    {}};
        }
    }

    if (!written || std::rename(tmp.c_str(), documentsCopy.c_str()) != 0) {
        const std::string why = std::strerror(written ? errno : writeError);
        dropCopy();
        return {S::copyFailed, documentsCopy.string() + ": " + why, keptAside};
    }
    syncFolder(documentsCopy.parent_path());
    if (!keptAside.empty()) return {S::replacedDamaged, copy.detail, keptAside, prepared};
    return {S::copied, "", {}, prepared};
}

}  // namespace fg
