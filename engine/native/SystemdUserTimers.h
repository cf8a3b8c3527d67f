#pragma once
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/native/LocalNotifications.h"

namespace eng {

// Hands scheduled notifications to the desktop's own scheduler, as a phone hands them to its
// system, so that they come while the app is closed. A notification it took is shown by the
// desktop and never by the app.
class NotificationHandOver {
  public:
    virtual ~NotificationHandOver() = default;
    // The name the desktop keeps the notification under, or nothing when it could not take it
    // (the app then shows it itself while it runs).
    virtual std::optional<std::string> handOver(const LocalNotification& n) = 0;
    // Stops exactly the named ones.
    virtual void withdraw(const std::vector<std::string>& names) = 0;
};

// One transient timer of the user's service manager per notification, started with
// `systemd-run --user` under "<prefix>-<id>", which runs notify-send at the moment. Every
// program is started from an argument vector, never through a shell, so no alert text is read
// as a command. When the service manager refuses (or is not there), this run hands over
// nothing more.
class SystemdUserTimers final : public NotificationHandOver {
  public:
    struct Options {
        std::string prefix;                     // letters, digits and "-" only
        std::filesystem::path resourcesFolder;  // where the notification sounds are
        std::string systemdRun = "systemd-run";
        std::string systemctl = "systemctl";
        std::string notifySend = "notify-send";
        std::chrono::milliseconds timeout{3000};
    };
    explicit SystemdUserTimers(Options options);

    std::optional<std::string> handOver(const LocalNotification& n) override;
    void withdraw(const std::vector<std::string>& names) override;

    // The unit prefix for one documents folder: two profiles of the app never share timers.
    static std::string prefixFor(const std::filesystem::path& documentsFolder);
    // "2026-03-02 16:00:05 UTC": the moment as the timer's calendar takes it.
    static std::string calendarMoment(int64_t epochSeconds);

  private:
    Options options_;
    bool available_ = true;
};

// The program's full path found in PATH (the service manager runs it with its own PATH), or
// nothing when it is not there.
std::optional<std::filesystem::path> findInPath(const std::string& program);

}  // namespace eng
