#pragma once
#include "engine/native/LocalNotifications.h"

namespace eng {

// Shows due notifications through the desktop's notification service (libnotify). Without a
// session bus a notification is only written to the log.
class DesktopNotificationPresenter final : public NotificationPresenter {
  public:
    explicit DesktopNotificationPresenter(std::string appName = "ForkGauge");
    ~DesktopNotificationPresenter() override;
    DesktopNotificationPresenter(const DesktopNotificationPresenter&) = delete;
    DesktopNotificationPresenter& operator=(const DesktopNotificationPresenter&) = delete;

    void present(const LocalNotification& notification) override;

  private:
    std::string appName_;
    bool tried_ = false;
    bool ready_ = false;
};

}  // namespace eng
