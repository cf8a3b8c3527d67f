#pragma once
#include <map>

#include "engine/native/Audio.h"
#include "engine/native/KeyValueBox.h"
#include "engine/native/LocalNotifications.h"
#include "engine/native/SystemdUserTimers.h"

namespace eng {

// The schedule lives in the box "notifications" in the documents folder, saved after every
// change, so cancelAll() also cancels what an earlier run scheduled. Each notification is also
// offered to the desktop's scheduler when one is given; one it took is the desktop's to show,
// and is only forgotten here when due. Any other due notification is handed to the presenter and
// its sound, a file of the resources folder, is played. None is ever shown twice.
class ScheduledNotifications final : public LocalNotifications {
  public:
    static constexpr const char* boxName = "notifications";

    ScheduledNotifications(const std::filesystem::path& documentsFolder,
                           std::filesystem::path resourcesFolder, NotificationPresenter& presenter,
                           Audio& audio, NotificationHandOver* desktop = nullptr);

    std::string schedule(LocalNotification notification) override;
    void cancelAll() override;
    [[nodiscard]] bool replaceAll(std::vector<LocalNotification>& notifications) override;
    std::vector<LocalNotification> pending() const override;
    int poll(int64_t nowEpochSeconds) override;

  private:
    void playSound(const std::string& name);

    KeyValueBox box_;
    std::filesystem::path resources_;
    NotificationPresenter& presenter_;  // not owned
    Audio& audio_;                      // not owned
    NotificationHandOver* desktop_;     // not owned; may be null
    std::map<std::string, Audio::Sound> sounds_;
};

}  // namespace eng
