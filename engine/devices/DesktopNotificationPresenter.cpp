#include "engine/devices/DesktopNotificationPresenter.h"

#include <libnotify/notify.h>

#include <cstdio>

namespace eng {

DesktopNotificationPresenter::DesktopNotificationPresenter(std::string appName)
    : appName_(std::move(appName)) {}

DesktopNotificationPresenter::~DesktopNotificationPresenter() {
    if (ready_) notify_uninit();
}

void DesktopNotificationPresenter::present(const LocalNotification& n) {
    // The desktop's notification service is reached on the first notification, not at start.
    if (!tried_) {
        tried_ = true;
        ready_ = notify_init(appName_.c_str());
    }
    if (ready_) {
        NotifyNotification* note = notify_notification_new(appName_.c_str(), n.alert.c_str(), nullptr);
        GError* error = nullptr;
        const bool shown = notify_notification_show(note, &error);
        g_object_unref(G_OBJECT(note));
        if (shown) return;
        if (error) g_error_free(error);
    }
    std::fprintf(stderr, "forkgauge: notification (no desktop service): %s\n", n.alert.c_str());
}

}  // namespace eng
