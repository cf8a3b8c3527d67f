/*
 * Runs the app from command line to exit code. Both overloads end in the EarlyStart one, which
 * parses the options, fills an EngineOptions from them, the environment and built-in defaults, and
 * makes the documents folder. It then takes either the headless path, with a virtual clock and
 * perhaps a script, or the desktop path, with a window and the engine's loop. On both, the early
 * call comes before the engine is built and the start-up it returns comes after.
 */
#include "engine/launcher/RunApp.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/backends/desktop/DesktopBackend.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/launcher/LaunchOptions.h"
#include "engine/script/ScriptRunner.h"

namespace eng {

namespace {

// The real clock, with its wall time moved to start at --now when one was given.
class ShiftedClock final : public Clock {
  public:
    // Reads base_ to compute shift_, so base_ must stay declared first. Started at 1000 when the
    // system says 1700, the shift is -700, and ten seconds later the clock reads 1010. millis is
    // left unshifted.
    explicit ShiftedClock(int64_t startEpoch) : shift_(startEpoch - base_.epochSeconds()) {}
    int64_t millis() const override { return base_.millis(); }
    int64_t epochSeconds() const override { return base_.epochSeconds() + shift_; }

  private:
    SystemClock base_;
    int64_t shift_;
};

// The first variable that starts with two lower-case letters decides: "pt_BR.UTF-8" gives "pt".
// Values such as "C" or "POSIX" are passed over and the next variable is tried.
std::string languageFromEnvironment(std::initializer_list<const char*> vars) {
    for (const char* v : vars) {
        const char* s = std::getenv(v);
        if (s && std::strlen(s) >= 2 && std::islower(static_cast<unsigned char>(s[0])) &&
            std::islower(static_cast<unsigned char>(s[1])))
            return std::string(s, 2);
    }
    return "en";
}

// On Linux /proc/self/exe links to the running binary, so the result does not depend on the
// directory the app was started from, except in the "." fallback.
std::string binaryDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

// A variable set to nothing counts as unset. The last resort is relative to the current directory.
std::string defaultDocuments() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/forkgauge";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/forkgauge";
    return "forkgauge-documents";
}

}  // namespace

// The explicit EarlyStart selects the other overload. Capturing startUp by reference is enough, as
// the lambda is used only during this call.
int runApp(int argc, char** argv, const StartUp& startUp) {
    return runApp(argc, argv, EarlyStart([&startUp](const EngineOptions&, const Clock&) { return startUp; }));
}

// Returns 2 for a bad command line, 0 for help, and 1 when the documents folder or the window
// cannot be had; otherwise the script or the engine decides. argc must be at least 1.
int runApp(int argc, char** argv, const EarlyStart& early) {
    std::string error;
    const auto parsed = parseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) {
        std::fprintf(stderr, "forkgauge: %s\n%s", error.c_str(), launchUsage());
        return 2;
    }
    const LaunchOptions& o = *parsed;
    if (o.help) {
        std::fputs(launchUsage(), stdout);
        return 0;
    }

    EngineOptions eo;
    eo.traceFrames = o.traceFrames;
    eo.resourcesDir = o.resourcesDir.empty() ? binaryDir() + "/../resources" : o.resourcesDir;
    eo.documentsDir = o.documentsDir.empty() ? defaultDocuments() : o.documentsDir;
    eo.interfaceLanguage = o.interfaceLanguage.empty()
                               ? languageFromEnvironment({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
                               : o.interfaceLanguage;
    eo.localeLanguage =
        o.localeLanguage.empty() ? languageFromEnvironment({"LC_ALL", "LC_CTYPE", "LANG"}) : o.localeLanguage;
    std::error_code ec;
    // Done before early is called, since work begun there may already need the folder. A folder
    // that exists is no error.
    std::filesystem::create_directories(eo.documentsDir, ec);
    if (ec) {
        std::fprintf(stderr, "forkgauge: cannot make the documents folder %s: %s\n", eo.documentsDir.c_str(),
                     ec.message().c_str());
        return 1;
    }

    if (o.headless) {
        VirtualClock clock(o.nowEpoch.value_or(SystemClock().epochSeconds()));
        HeadlessBackend backend(o.pixelWidth, o.pixelHeight);
        eo.headless = true;
        const StartUp startUp = early(eo, clock);
        Engine engine(clock, backend, eo);
        // Declared after engine, so that it is destroyed first and the app's state can still use
        // the engine while it goes.
        std::shared_ptr<void> app = startUp(engine);
        engine.frame(0);
        if (o.scriptFile.empty()) return engine.exitCode();  // started and drew its first frame
        ScriptRunner runner(engine, backend, clock);
        const auto r = runner.runFile(o.scriptFile);
        if (r.exitCode != 0) std::fprintf(stderr, "forkgauge: %s\n", r.message.c_str());
        // A script that passed still ends a run that could not start in failure.
        return r.exitCode != 0 ? r.exitCode : engine.exitCode();
    }

    // Held by pointer because the type is chosen at run time. It is declared before the engine and
    // so outlives it.
    std::unique_ptr<Clock> clock;
    if (o.nowEpoch) {
        clock = std::make_unique<ShiftedClock>(*o.nowEpoch);
    } else {
        clock = std::make_unique<SystemClock>();
    }
    const StartUp startUp = early(eo, *clock);
    DesktopBackend backend(o.pixelWidth, o.pixelHeight, "ForkGauge");
    if (!backend.ok()) {
        std::fprintf(stderr, "forkgauge: cannot open a window (%s); try --headless\n",
                     backend.error().c_str());
        return 1;
    }
    Engine engine(*clock, backend, eo);
    std::shared_ptr<void> app = startUp(engine);
    engine.run();
    return engine.exitCode();
}

}  // namespace eng
