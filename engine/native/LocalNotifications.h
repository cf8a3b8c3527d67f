#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

struct LocalNotification {
    std::string id;                  // given by schedule()
    int64_t fireAtEpochSeconds = 0;  // a UTC moment
    std::string alert;
    int badge = 0;
    std::string sound;  // a file name in the resources folder, or empty
    nlohmann::json custom = nlohmann::json::object();
    // The name the desktop's scheduler keeps it under when it was handed over, so the desktop
    // shows it; empty: the app shows it while it runs.
    std::string desktopName;
};

// Shows a notification that has come due (the desktop's notification service, or a recording).
class NotificationPresenter {
  public:
    virtual ~NotificationPresenter() = default;
    virtual void present(const LocalNotification& notification) = 0;
};

// Notifications scheduled for later, kept across restarts.
class LocalNotifications {
  public:
    virtual ~LocalNotifications() = default;
    // Returns the new notification's id ("" when it could not be kept).
    virtual std::string schedule(LocalNotification notification) = 0;
    virtual void cancelAll() = 0;
    // Cancels every pending notification and schedules `notifications` instead, giving each its
    // id; false when the new schedule could not be kept. The schedule is written once.
    [[nodiscard]] virtual bool replaceAll(std::vector<LocalNotification>& notifications) {
        cancelAll();
        bool ok = true;
        for (LocalNotification& n : notifications) {
            n.id = schedule(n);
            ok = !n.id.empty() && ok;
        }
        return ok;
    }
    virtual std::vector<LocalNotification> pending() const = 0;
    // Called by the engine's loop while the app runs: shows, and forgets, every notification due
    // at `nowEpochSeconds`. Returns how many were shown.
    virtual int poll(int64_t nowEpochSeconds) = 0;
};

}  // namespace eng
