#include "app/store/DatabaseCopy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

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

DatabaseCopyResult ensureDatabaseCopy(const fs::path& shipped, const fs::path& documentsCopy) {
    using S = DatabaseCopyResult::Status;
    if (std::ifstream(documentsCopy, std::ios::binary).is_open()) return {S::alreadyThere, ""};

    std::ifstream in(shipped, std::ios::binary);
    if (!in)
        return {S::shippedUnreadable,
                "The food database that comes with the app cannot be read: " + shipped.string()};
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || bytes.empty())
        return {S::shippedUnreadable,
                "The food database that comes with the app is empty or unreadable: " + shipped.string()};

    fs::path tmp = documentsCopy;
    tmp += ".copying";
    if (!writeWhole(tmp, bytes) || std::rename(tmp.c_str(), documentsCopy.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        std::error_code ec;
        fs::remove(tmp, ec);
        return {S::copyFailed,
                "The diary database cannot be written to " + documentsCopy.string() + ": " + why};
    }
    return {S::copied, ""};
}

}  // namespace fg
