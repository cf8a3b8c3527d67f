#pragma once
#include <vector>

#include "engine/native/LocalNotifications.h"

namespace eng {

// Keeps every notification shown, in order.
class RecordingNotificationPresenter final : public NotificationPresenter {
  public:
    void present(const LocalNotification& n) override { shown.push_back(n); }
    std::vector<LocalNotification> shown;
};

}  // namespace eng
