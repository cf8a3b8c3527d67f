#pragma once
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace eng::test {

// A stand-in for a desktop helper (xdg-open, xdg-email): a tiny script that writes each argument
// it was given, NUL-terminated, to "<script>.args", so a test sees the exact argument vector.
class FakeProgram {
  public:
    explicit FakeProgram(const std::filesystem::path& folder, const std::string& name = "helper")
        : path_(folder / name) {
        std::ofstream(path_) << "#!/bin/sh\n"
                                ": > \"$0.args\"\n"
                                "for a in \"$@\"; do printf '%s\\0' \"$a\" >> \"$0.args\"; done\n";
        ::chmod(path_.c_str(), 0700);
    }

    const std::filesystem::path& path() const { return path_; }
    bool ran() const { return std::filesystem::exists(argsFile()); }
    std::vector<std::string> arguments() const {
        std::ifstream in(argsFile(), std::ios::binary);
        std::vector<std::string> args;
        std::string arg;
        while (std::getline(in, arg, '\0')) args.push_back(arg);
        return args;
    }

  private:
    std::filesystem::path argsFile() const {
        auto p = path_;
        p += ".args";
        return p;
    }
    std::filesystem::path path_;
};

}  // namespace eng::test
