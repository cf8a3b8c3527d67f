/*
 * Builds the bundle of native services in two forms, one that acts on the desktop and one that
 * records requests. Both create a service before any other that is given a reference to it, so the
 * order of the assignments matters. The references stay valid when the bundle is returned, because
 * moving a unique_ptr does not move the object it owns.
 */
#include "engine/services/Services.h"

#include <stdexcept>

#include "engine/devices/DeferredAudio.h"
#include "engine/devices/DeferredNotificationPresenter.h"
#include "engine/devices/SdlQuit.h"
#include "engine/native/DesktopMailComposer.h"
#include "engine/native/DesktopUrlOpener.h"
#include "engine/native/FixedDeviceInfo.h"
#include "engine/native/RecordingAudio.h"
#include "engine/native/RecordingMailComposer.h"
#include "engine/native/RecordingNotificationPresenter.h"
#include "engine/native/RecordingUrlOpener.h"
#include "engine/native/ScheduledNotifications.h"
#include "engine/net/DeferredHttpClient.h"
#include "engine/net/OAuthTwitterClient.h"
#include "engine/net/RecordingHttpClient.h"
#include "engine/net/RecordingTwitterClient.h"

namespace eng {

// Throws rather than dereference an empty pointer. A recording bundle can make a prompt at once; a
// desktop one needs its ratingPresenter set first.
RatingPrompt Services::makeRatingPrompt(RatingPrompt::Config config) const {
    if (!ratingPresenter || !urls) throw std::logic_error("the rating prompt has no presenter yet");
    return RatingPrompt(std::move(config), *ratingPresenter, *urls);
}

Services makeDesktopServices(const DesktopServiceOptions& options, MainThreadQueue& queue,
                             const Clock& clock) {
    Services s;
    s.device = std::make_unique<DesktopDeviceInfo>(options.device);
    s.audio = std::make_unique<DeferredAudio>();
    s.http = std::make_unique<DeferredHttpClient>(queue);
    // Dereferences s.http, so the HTTP client must already be in place. An empty twitterApiBase
    // selects the client's default address.
    s.twitter = std::make_unique<OAuthTwitterClient>(
        *s.http, clock,
        options.twitterApiBase.empty() ? OAuthTwitterClient::defaultApiBase : options.twitterApiBase);
    s.urls = std::make_unique<DesktopUrlOpener>();
    s.mail = std::make_unique<DesktopMailComposer>(s.device->documentsFolder(), clock);
    s.appExit = std::make_unique<CallbackAppExit>(options.requestQuit ? options.requestQuit : requestSdlQuit);
    s.notificationPresenter = std::make_unique<DeferredNotificationPresenter>();
    // Reminders reach the user while the app is closed too, through the user's service manager.
    s.desktopScheduler = std::make_unique<SystemdUserTimers>(SystemdUserTimers::Options{
        SystemdUserTimers::prefixFor(s.device->documentsFolder()), s.device->resourcesFolder()});
    // Takes the presenter, the audio and the scheduler made above. The scheduler goes in as a raw
    // pointer and stays owned by the bundle, which destroys notifications before it.
    s.notifications = std::make_unique<ScheduledNotifications>(
        s.device->documentsFolder(), s.device->resourcesFolder(), *s.notificationPresenter, *s.audio,
        s.desktopScheduler.get());
    return s;
}

Services makeRecordingServices(const RecordingServiceOptions& options, MainThreadQueue& queue) {
    Services s;
    s.device = std::make_unique<FixedDeviceInfo>(options.device);
    s.audio = std::make_unique<RecordingAudio>();
    s.http = std::make_unique<RecordingHttpClient>(queue);
    s.twitter = std::make_unique<RecordingTwitterClient>(queue);
    s.urls = std::make_unique<RecordingUrlOpener>();
    s.mail = std::make_unique<RecordingMailComposer>();
    s.appExit = std::make_unique<CallbackAppExit>();
    s.notificationPresenter = std::make_unique<RecordingNotificationPresenter>();
    // No scheduler is passed and desktopScheduler stays empty, so no reminder is handed to the
    // user's service manager.
    s.notifications = std::make_unique<ScheduledNotifications>(
        s.device->documentsFolder(), s.device->resourcesFolder(), *s.notificationPresenter, *s.audio);
    // Filled here, unlike in the desktop bundle, so alerts and rating prompts work without the
    // engine's widgets.
    s.alerts = std::make_unique<RecordingAlerts>();
    s.ratingPresenter = std::make_unique<RecordingRatingPresenter>();
    return s;
}

}  // namespace eng
