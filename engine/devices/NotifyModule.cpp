// The entry of the notification module, the one part of the engine that links libnotify (and
// the D-Bus and GIO libraries under it): loaded with the first notification shown.
#include "engine/core/LoadableModule.h"
#include "engine/devices/DesktopNotificationPresenter.h"

FG_MODULE_ENTRY eng::NotificationPresenter* forkgauge_notification_presenter(const char* appName) {
    return new eng::DesktopNotificationPresenter(appName);
}
