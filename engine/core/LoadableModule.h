#pragma once
#include <filesystem>
#include <mutex>
#include <string>

// Marks a module's entry point: the one symbol of it that the engine looks up.
#define FG_MODULE_ENTRY extern "C" __attribute__((visibility("default")))

namespace eng {

// A part of the engine built as a shared object of its own (sound, HTTP, the desktop's
// notifications) and loaded the first time it is needed, so that a run which never uses it never
// loads the large libraries under it. Once loaded it stays for the life of the process: those
// libraries start threads and keep state that unloading would pull from under them.
class LoadableModule {
  public:
    // `name` is the module's file stem: "http" is libforkgauge-http.so in folder().
    explicit LoadableModule(std::string name);
    LoadableModule(const LoadableModule&) = delete;
    LoadableModule& operator=(const LoadableModule&) = delete;

    // The address of `symbol` in the module, loading the module first when it is not yet; null
    // when either cannot be found, with the reason in error(). Safe from any thread.
    void* find(const char* symbol);
    template <typename Function>
    Function* function(const char* symbol) {
        return reinterpret_cast<Function*>(find(symbol));
    }
    std::string error() const;
    const std::filesystem::path& file() const { return file_; }

    // Where the modules are: "modules" beside the binary's folder (build/app/.. holds
    // build/modules), else the build tree's own, which test binaries elsewhere in it use.
    static std::filesystem::path folder();

  private:
    std::filesystem::path file_;
    mutable std::mutex mutex_;
    void* handle_ = nullptr;
    bool tried_ = false;
    std::string error_;
};

}  // namespace eng
