#pragma once
#include <memory>
#include <string>

#include "engine/native/LocalNotifications.h"

namespace eng {

// The desktop's notification service (DesktopNotificationPresenter, on libnotify) from the
// notification module, loaded with the first notification shown: libnotify and the D-Bus and
// GIO libraries under it are not loaded at start. Without the module a notification is only
// written to the log, as without a session bus.
class DeferredNotificationPresenter final : public NotificationPresenter {
  public:
    explicit DeferredNotificationPresenter(std::string appName = "ForkGauge");
    ~DeferredNotificationPresenter() override;

    void present(const LocalNotification& notification) override;

  private:
    std::string appName_;
    bool tried_ = false;
    std::unique_ptr<NotificationPresenter> presenter_;
};

}  // namespace eng
