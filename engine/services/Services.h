#pragma once
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/native/Alerts.h"
#include "engine/native/AppExit.h"
#include "engine/native/Audio.h"
#include "engine/native/DesktopDeviceInfo.h"
#include "engine/native/FixedDeviceInfo.h"
#include "engine/native/LocalNotifications.h"
#include "engine/native/MailComposer.h"
#include "engine/native/RatingPrompt.h"
#include "engine/native/SystemdUserTimers.h"
#include "engine/native/UrlOpener.h"
#include "engine/net/HttpClient.h"
#include "engine/net/TwitterClient.h"

namespace eng {

// Every native service the app talks to, in one object that start-up hands to the app.
// Members are declared in dependency order (later ones may use earlier ones), so they are
// destroyed in the reverse order. The alert and rating presenters are drawn by the engine's
// widgets, which set them once the display exists; until then they are empty.
struct Services {
    std::unique_ptr<DeviceInfo> device;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<TwitterClient> twitter;
    std::unique_ptr<UrlOpener> urls;
    std::unique_ptr<MailComposer> mail;
    std::unique_ptr<AppExit> appExit;
    std::unique_ptr<NotificationPresenter> notificationPresenter;
    std::unique_ptr<NotificationHandOver> desktopScheduler;  // may be empty
    std::unique_ptr<LocalNotifications> notifications;
    std::unique_ptr<Alerts> alerts;
    std::unique_ptr<RatingPromptPresenter> ratingPresenter;

    // A rating prompt that shows through this object's presenter and opens pages through its
    // URL service. Needs ratingPresenter.
    RatingPrompt makeRatingPrompt(RatingPrompt::Config config) const;
};

struct DesktopServiceOptions {
    DeviceOverrides device;
    std::string twitterApiBase;  // empty: the service's own address
    // What leaving the app does; empty: end the SDL event loop.
    std::function<void()> requestQuit;
};

// The real thing: desktop helpers, libcurl, libnotify, SDL2_mixer (the last three from the
// engine's modules, loaded on first use). Throws std::runtime_error
// when the documents or temporary folder cannot be made.
Services makeDesktopServices(const DesktopServiceOptions& options, MainThreadQueue& queue,
                             const Clock& clock);

struct RecordingServiceOptions {
    DeviceFacts device;  // the folders must exist
};

// Tests and headless runs: every service records what is asked of it and reaches nothing
// outside (notifications are still kept in the documents folder). Each member is the recording
// class of its interface (RecordingAudio, RecordingHttpClient, ...), for a test to downcast.
Services makeRecordingServices(const RecordingServiceOptions& options, MainThreadQueue& queue);

}  // namespace eng
