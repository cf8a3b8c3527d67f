#pragma once
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/mount.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

namespace fgtest {

// A documents folder whose disk can be filled or made read-only for real. Where the test may mount
// (root, as here and on CI), it is a tmpfs of a few megabytes; elsewhere the process's file-size
// limit stands in for a full disk (every write past byte 0 fails with EFBIG, SIGXFSZ ignored), and
// a read-only folder is that same limit. Either way `full()` checks that a write really fails.
class SmallDisk {
  public:
    explicit SmallDisk(std::filesystem::path dir) : dir_(std::move(dir)) {
        std::filesystem::create_directories(dir_);
        // FG_NO_MOUNT=1 takes the other way on purpose, to try it where mounting works.
        mounted_ = !std::getenv("FG_NO_MOUNT") && ::mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=8m") == 0;
        std::printf("full disk by %s\n", mounted_ ? "a tmpfs of 8 MB" : "RLIMIT_FSIZE");
        ::testing::Test::RecordProperty("fullDiskBy", mounted_ ? "tmpfs" : "RLIMIT_FSIZE");
    }
    ~SmallDisk() {
        free();
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
    }
    const std::filesystem::path& path() const { return dir_; }

    // No more room: a filler takes every free byte (or the size limit drops to nothing).
    void fill() {
        if (mounted_) {
            std::ofstream filler(dir_ / "filler", std::ios::binary);
            const std::string block(64 * 1024, 'x');
            while (filler.write(block.data(), block.size())) {
            }
            filler.close();
            // The last partial blocks: one byte at a time until nothing more fits.
            std::ofstream tail(dir_ / "filler-tail", std::ios::binary);
            while (tail.put('x') && tail.flush()) {
            }
        } else {
            std::signal(SIGXFSZ, SIG_IGN);
            ::getrlimit(RLIMIT_FSIZE, &saved_);
            rlimit none = saved_;
            none.rlim_cur = 0;
            ::setrlimit(RLIMIT_FSIZE, &none);
            limited_ = true;
        }
    }
    // The folder becomes read-only: a read-only bind mount over it (nothing may hold a file of it
    // open for writing meanwhile: stop the app first).
    void readOnly() {
        if (mounted_) {
            ASSERT_EQ(::mount(dir_.c_str(), dir_.c_str(), nullptr, MS_BIND, nullptr), 0);
            ASSERT_EQ(::mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
        } else {
            fill();
        }
        readOnly_ = true;
    }
    void free() {
        if (readOnly_ && mounted_) ::umount2(dir_.c_str(), MNT_DETACH);  // the bind mount goes
        readOnly_ = false;
        std::error_code ec;
        std::filesystem::remove(dir_ / "filler", ec);
        std::filesystem::remove(dir_ / "filler-tail", ec);
        if (limited_) ::setrlimit(RLIMIT_FSIZE, &saved_);
        limited_ = false;
    }
    // Whether a write of a few bytes into the folder fails now: the fault is real, not assumed.
    bool writesFail() const {
        const auto probe = dir_ / "probe";
        bool failed;
        {
            std::ofstream out(probe, std::ios::binary);
            out << std::string(4096, 'p');
            out.flush();
            failed = !out;
        }
        std::error_code ec;
        std::filesystem::remove(probe, ec);
        return failed;
    }

  private:
    std::filesystem::path dir_;
    bool mounted_ = false, limited_ = false, readOnly_ = false;
    rlimit saved_{};
};

}  // namespace fgtest
