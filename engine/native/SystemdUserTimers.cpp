/*
 * Hands notifications to the user's systemd by running its command line tools and judging them by
 * exit code. handOver() builds one systemd-run call that makes a timer for notify-send, and
 * returns the unit name; withdraw() stops timers by those names. One flag, cleared at the first
 * failure, ends further handing over but leaves withdraw() working.
 */
#include "engine/native/SystemdUserTimers.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/native/ProcessLauncher.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppName = "ForkGauge";

// Plain ASCII ranges, independent of the locale. Dots, slashes, "@" and "%" have a meaning in
// systemd unit names and are refused.
bool isUnitWord(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'))
            return false;
    return true;
}

// Waits for a helper; a helper that has not finished in time counts as a refusal.
int finish(const std::shared_future<int>& f, std::chrono::milliseconds timeout) {
    if (f.wait_for(timeout) != std::future_status::ready) return ProcessLauncher::notStarted;
    return f.get();
}

// The sound the desktop plays with it: the WAV beside the named file where one ships (the
// notification daemons play WAV), else the file itself; nothing for a name outside the folder.
std::optional<fs::path> soundFile(const fs::path& resources, const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        return std::nullopt;
    std::error_code ec;
    // For "bell.ogg" this looks for "bell.wav" first and then for "bell.ogg". Both are returned as
    // absolute paths, because the timer's command does not run in the app's working directory.
    fs::path wav = resources / name;
    wav.replace_extension(".wav");
    if (fs::is_regular_file(wav, ec)) return fs::absolute(wav, ec);
    const fs::path file = resources / name;
    if (fs::is_regular_file(file, ec)) return fs::absolute(file, ec);
    return std::nullopt;
}

}  // namespace

std::optional<fs::path> findInPath(const std::string& program) {
    // A name with a slash is taken as a path and not searched for, as a shell does.
    if (program.find('/') != std::string::npos) {
        if (::access(program.c_str(), X_OK) == 0) return fs::absolute(program);
        return std::nullopt;
    }
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    // The "<=" lets a trailing colon give one last empty entry. An empty entry means the current
    // directory, so "/a::/b" is searched as "/a", "." and "/b".
    while (start <= dirs.size()) {
        const size_t end = dirs.find(':', start);
        const std::string dir =
            dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const fs::path candidate = fs::path(dir.empty() ? "." : dir) / program;
        if (::access(candidate.c_str(), X_OK) == 0) return fs::absolute(candidate);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return std::nullopt;
}

SystemdUserTimers::SystemdUserTimers(Options options) : options_(std::move(options)) {
    // A prefix that is not a unit word turns handing over off from the start, and the app shows
    // everything itself.
    if (!isUnitWord(options_.prefix)) available_ = false;
}

std::string SystemdUserTimers::prefixFor(const fs::path& documentsFolder) {
    std::error_code ec;
    // Made canonical first, so different spellings of one folder give the same prefix. A change to
    // the hash or the text around it would leave timers made earlier out of reach, since
    // withdraw() skips names without the current prefix.
    const std::string folder = fs::weakly_canonical(documentsFolder, ec).string();
    uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : folder) hash = (hash ^ c) * 16777619u;
    // Eight hex digits and the closing NUL.
    char tag[9];
    std::snprintf(tag, sizeof tag, "%08x", hash);
    return std::string("forkgauge-reminder-") + tag;
}

std::string SystemdUserTimers::calendarMoment(int64_t epochSeconds) {
    const std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm tm{};
    // Written in UTC and marked so, which keeps the moment fixed when the time zone or daylight
    // saving changes: 0 gives "1970-01-01 00:00:00 UTC".
    gmtime_r(&t, &tm);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &tm);
    return text;
}

std::optional<std::string> SystemdUserTimers::handOver(const LocalNotification& n) {
    // The id becomes part of the unit name, and withdraw() accepts only unit words, so any other
    // id is refused before a timer is made.
    if (!available_ || !isUnitWord(n.id)) return std::nullopt;
    const auto notifier = findInPath(options_.notifySend);
    if (!notifier) {
        available_ = false;
        return std::nullopt;
    }
    const std::string unit = options_.prefix + "-" + n.id;
    // The first "--" ends systemd-run's own options, so those after the notifier's path reach
    // notify-send. AccuracySec is set because systemd may otherwise delay a timer by up to a
    // minute.
    std::vector<std::string> argv = {options_.systemdRun,
                                     "--user",
                                     "--quiet",
                                     "--collect",
                                     "--unit=" + unit,
                                     "--on-calendar=" + calendarMoment(n.fireAtEpochSeconds),
                                     "--timer-property=AccuracySec=1s",
                                     "--",
                                     notifier->string(),
                                     std::string("--app-name=") + kAppName};
    if (const auto sound = soundFile(options_.resourcesFolder, n.sound))
        argv.push_back("--hint=string:sound-file:" + sound->string());
    // The texts come after "--", so an alert that starts with "-" stays a text.
    argv.insert(argv.end(), {"--", kAppName, n.alert});
    // Blocks the caller until the tool ends or the timeout passes, 3 seconds by default.
    if (finish(ProcessLauncher::start(argv), options_.timeout) == 0) return unit;
    available_ = false;
    // One that answered too late may still have been made: make sure it never shows as well.
    withdraw({unit});
    return std::nullopt;
}

void SystemdUserTimers::withdraw(const std::vector<std::string>& names) {
    if (names.empty()) return;
    std::vector<std::string> argv = {options_.systemctl, "--user", "--quiet", "stop", "--"};
    // Only names under this object's own prefix pass. The stored name has no suffix, and the unit
    // to stop is the timer, hence ".timer".
    for (const std::string& name : names)
        if (name.rfind(options_.prefix + "-", 0) == 0 && isUnitWord(name)) argv.push_back(name + ".timer");
    // Five is the count of fixed arguments above: no name passed the filter, so there is nothing
    // to stop.
    if (argv.size() == 5) return;
    if (finish(ProcessLauncher::start(argv), options_.timeout) != 0)
        std::fprintf(stderr, "forkgauge: the desktop did not confirm that the reminders were withdrawn\n");
}

}  // namespace eng
