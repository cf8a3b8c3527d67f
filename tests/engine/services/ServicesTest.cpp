/*
 * Builds a set of recording services and a set of desktop services, and drives both through the
 * same Services struct. In the first test actions go in through a service and are then looked up
 * in the object behind it, mostly by way of recordingOf. The second test checks what building the
 * desktop set leaves on disk and which requests it turns down.
 */
#include <gtest/gtest.h>

#include "../support/TempFolder.h"
#include "engine/native/RecordingAudio.h"
#include "engine/native/RecordingMailComposer.h"
#include "engine/native/RecordingNotificationPresenter.h"
#include "engine/native/RecordingUrlOpener.h"
#include "engine/net/RecordingHttpClient.h"
#include "engine/services/Services.h"
#include "tests/engine/support/Recording.h"

namespace eng {
namespace {

TEST(Services, theRecordingSetWorksTogetherWithoutReachingOutside) {
    test::TempFolder dir;
    MainThreadQueue queue;
    RecordingServiceOptions options;
    options.device.documentsFolder = dir.path();
    options.device.resourcesFolder = dir.path();
    options.device.interfaceLanguage = "pt";
    Services s = makeRecordingServices(options, queue);
    EXPECT_EQ(s.device->interfaceLanguage(), "pt");

    // The rating prompt's "yes" goes through the recorded URL service.
    std::string phase;
    RatingPrompt prompt = s.makeRatingPrompt(
        {"com.forkgauge.app", AppStore::googlePlay, 1, "t", "c", {"Yes", "No"}, [&](const std::string& p) {
             phase = p;
         }});
    ASSERT_TRUE(prompt.ask());
    // Index 0 is "Yes" in the button list. The prompt has to ask first, and the answer reaches the
    // phase callback before choose returns.
    fgtest::recordingOf<RecordingRatingPresenter>(*s.ratingPresenter).choose(0);
    EXPECT_EQ(phase, "rated");
    EXPECT_EQ(fgtest::recordingOf<RecordingUrlOpener>(*s.urls).opened.size(), 1u);

    // A due notification reaches the recording presenter.
    s.notifications->schedule({"", 100, "Alert message", 0, "", {}});
    // poll returns how many it presented, and a time equal to the scheduled 100 already counts as
    // due.
    EXPECT_EQ(s.notifications->poll(100), 1);
    EXPECT_EQ(fgtest::recordingOf<RecordingNotificationPresenter>(*s.notificationPresenter).shown.size(), 1u);

    EXPECT_TRUE(s.mail->compose({"", "s", "b", ""}));
    EXPECT_EQ(fgtest::recordingOf<RecordingMailComposer>(*s.mail).mails.size(), 1u);
    s.http->request({HttpRequest::Method::post, "https://reports.example/", {}, {}, ""}, {});
    EXPECT_EQ(fgtest::recordingOf<RecordingHttpClient>(*s.http).calls.size(), 1u);
    s.appExit->leave();
    EXPECT_EQ(static_cast<CallbackAppExit&>(*s.appExit).requests(), 1);
}

TEST(Services, theDesktopSetIsBuiltFromTheMachine) {
    test::TempFolder dir;
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    MainThreadQueue queue;
    VirtualClock clock;
    DesktopServiceOptions options;
    // TempFolder makes only its root, so finding docs later shows that building the set created
    // it.
    options.device.documentsFolder = dir / "docs";
    options.device.resourcesFolder = dir.path();
    int quits = 0;
    options.requestQuit = [&] { ++quits; };
    // SDL_AUDIODRIVER has to be set before this point, since SDL reads it when audio starts; the
    // dummy driver needs no sound device.
    Services s = makeDesktopServices(options, queue, clock);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "docs"));
    EXPECT_TRUE(std::filesystem::is_directory(s.device->temporaryFolder()));
    EXPECT_FALSE(s.urls->openUrl("file:///etc/passwd"));
    s.appExit->leave();
    EXPECT_EQ(quits, 1);
    EXPECT_THROW(s.makeRatingPrompt({}), std::logic_error) << "no presenter until the widgets provide one";
}

}  // namespace
}  // namespace eng
