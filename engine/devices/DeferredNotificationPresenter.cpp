#include "engine/devices/DeferredNotificationPresenter.h"

#include <cstdio>

#include "engine/core/LoadableModule.h"

namespace eng {

DeferredNotificationPresenter::DeferredNotificationPresenter(std::string appName)
    : appName_(std::move(appName)) {}

DeferredNotificationPresenter::~DeferredNotificationPresenter() = default;

void DeferredNotificationPresenter::present(const LocalNotification& n) {
    if (!tried_) {
        tried_ = true;
        static LoadableModule module("notify");
        using Make = NotificationPresenter*(const char*);
        if (auto* make = module.function<Make>("forkgauge_notification_presenter"))
            presenter_.reset(make(appName_.c_str()));
        else
            std::fprintf(stderr, "forkgauge: no desktop notifications: %s\n", module.error().c_str());
    }
    if (presenter_) return presenter_->present(n);
    std::fprintf(stderr, "forkgauge: notification (no desktop service): %s\n", n.alert.c_str());
}

}  // namespace eng
