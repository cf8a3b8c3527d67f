#include "engine/core/LoadableModule.h"

#include <dlfcn.h>

namespace eng {

namespace fs = std::filesystem;

LoadableModule::LoadableModule(std::string name) : file_(folder() / ("libforkgauge-" + name + ".so")) {}

fs::path LoadableModule::folder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path beside = exe.parent_path().parent_path() / "modules";
        if (fs::is_directory(beside, ec)) return beside;
    }
    return FG_MODULE_DIR;
}

void* LoadableModule::find(const char* symbol) {
    std::lock_guard lock(mutex_);
    if (!tried_) {
        tried_ = true;
        // Its own symbols first and kept to itself: a module must not bind to, or be bound by,
        // another module's copies of the same helpers.
        handle_ = ::dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle_) {
            const char* why = ::dlerror();
            error_ = "cannot load " + file_.string() + ": " + (why ? why : "unknown error");
        }
    }
    if (!handle_) return nullptr;
    ::dlerror();
    void* address = ::dlsym(handle_, symbol);
    if (!address) {
        const char* why = ::dlerror();
        error_ = file_.string() + " has no " + symbol + (why ? std::string(": ") + why : "");
    }
    return address;
}

std::string LoadableModule::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

}  // namespace eng
