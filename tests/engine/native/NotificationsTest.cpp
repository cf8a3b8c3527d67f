#include <fstream>

#include <gtest/gtest.h>

#include "../support/TempFolder.h"
#include "engine/core/Clock.h"
#include "engine/native/RecordingAudio.h"
#include "engine/native/RecordingNotificationPresenter.h"
#include "engine/native/ScheduledNotifications.h"

namespace eng {
namespace {

class NotificationsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // An ofstream does not create folders, so the resources folder has to exist before the
        // sound file is written.
        std::filesystem::create_directories(dir / "res");
        std::ofstream(dir / "res" / "tono.m4a") << "tone";
    }
    // The presenter and audio are shared by every scheduler a test starts, so what was shown
    // before a restart still counts after it.
    std::unique_ptr<ScheduledNotifications> start() {
        return std::make_unique<ScheduledNotifications>(dir / "docs", dir / "res", presenter, audio);
    }
    // The id is left empty because schedule() and replaceAll() hand out ids.
    LocalNotification reminder(int64_t at) {
        return {"", at, "Alert message", 0, "tono.m4a", {{"c1", "ForkTally"}}};
    }

    test::TempFolder dir;
    // Moves only through advance(), which takes milliseconds, while epochSeconds() and the fire
    // times are in seconds.
    VirtualClock clock{1767225600};
    RecordingNotificationPresenter presenter;
    RecordingAudio audio;
};

TEST_F(NotificationsTest, aDueNotificationIsShownOnceWithItsSoundAndData) {
    std::filesystem::create_directories(dir / "docs");
    auto notes = start();
    const int64_t at = clock.epochSeconds() + 3600;
    const std::string id = notes->schedule(reminder(at));
    EXPECT_FALSE(id.empty());

    // Stops one second short of the fire time: 3599 of 3600 seconds have passed.
    clock.advance(3599 * 1000);
    EXPECT_EQ(notes->poll(clock.epochSeconds()), 0);
    EXPECT_TRUE(presenter.shown.empty());
    // The last second brings the clock exactly to the fire time, so a notification is due when its
    // time equals now, not only once it lies in the past.
    clock.advance(1000);
    EXPECT_EQ(notes->poll(clock.epochSeconds()), 1);
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0].id, id);
    EXPECT_EQ(presenter.shown[0].alert, "Alert message");
    EXPECT_EQ(presenter.shown[0].fireAtEpochSeconds, at);
    EXPECT_EQ(presenter.shown[0].custom["c1"], "ForkTally");
    ASSERT_EQ(audio.played.size(), 1u);
    EXPECT_EQ(audio.played[0].file, dir / "res" / "tono.m4a");
    // A poll a minute later must find nothing, since showing a notification also removes it from
    // the pending list.
    clock.advance(60000);
    EXPECT_EQ(notes->poll(clock.epochSeconds()), 0);
    EXPECT_EQ(presenter.shown.size(), 1u);
    EXPECT_TRUE(notes->pending().empty());
}

TEST_F(NotificationsTest, severalDueAtOnceAreShownInTimeOrderAndIdsDiffer) {
    std::filesystem::create_directories(dir / "docs");
    auto notes = start();
    const int64_t now = clock.epochSeconds();
    // The later one is scheduled first, so showing them in the order of scheduling would fail the
    // checks below.
    const std::string late = notes->schedule(reminder(now + 300));
    const std::string early = notes->schedule(reminder(now + 100));
    const std::string future = notes->schedule(reminder(now + 86400));
    EXPECT_NE(late, early);
    EXPECT_NE(early, future);
    // now + 1000 is past the fire times at +100 and +300 but well before +86400, hence two shown
    // and one left.
    EXPECT_EQ(notes->poll(now + 1000), 2);
    ASSERT_EQ(presenter.shown.size(), 2u);
    EXPECT_EQ(presenter.shown[0].id, early);
    EXPECT_EQ(presenter.shown[1].id, late);
    ASSERT_EQ(notes->pending().size(), 1u);
    EXPECT_EQ(notes->pending()[0].id, future);
}

TEST_F(NotificationsTest, theScheduleOutlivesARestartAndCancelAllClearsWhatAnEarlierRunSet) {
    std::filesystem::create_directories(dir / "docs");
    const int64_t now = clock.epochSeconds();
    std::vector<std::string> ids;
    {
        // The inner scope destroys the first scheduler before the second one starts, so the second
        // can know the week only from disk.
        auto first = start();
        for (int day = 1; day <= 7; ++day) ids.push_back(first->schedule(reminder(now + day * 86400)));
    }
    auto second = start();
    const std::vector<LocalNotification> kept = second->pending();
    ASSERT_EQ(kept.size(), 7u);
    // Index 6 is day 7, the last one scheduled, due at now + 604800.
    EXPECT_EQ(kept[6].id, ids[6]);
    EXPECT_EQ(kept[6].fireAtEpochSeconds, now + 7 * 86400);
    EXPECT_EQ(kept[6].sound, "tono.m4a");
    EXPECT_EQ(kept[6].custom["c1"], "ForkTally");
    // A new id after the restart never repeats an old one.
    const std::string fresh = second->schedule(reminder(now + 10));
    EXPECT_EQ(std::count(ids.begin(), ids.end(), fresh), 0);

    second->cancelAll();
    EXPECT_TRUE(second->pending().empty());
    // A third start proves that cancelAll also emptied the stored schedule and not just the list
    // in memory.
    auto third = start();
    EXPECT_TRUE(third->pending().empty());
    // Thirty days on, all eight cancelled notifications would be due if any had been left.
    EXPECT_EQ(third->poll(now + 30 * 86400), 0);
    EXPECT_TRUE(presenter.shown.empty());
}

// A week replaced at once: what was pending goes, the new ones get ids never used before, and
// the schedule survives a restart; in a folder that cannot be written it says so.
TEST_F(NotificationsTest, replacingTheScheduleKeepsTheNewWeekOnlyAndSaysWhenItCannot) {
    std::filesystem::create_directories(dir / "docs");
    const int64_t now = clock.epochSeconds();
    auto notes = start();
    const std::string old = notes->schedule(reminder(now + 60));
    std::vector<LocalNotification> week;
    for (int day = 1; day <= 7; ++day) week.push_back(reminder(now + day * 86400));
    // replaceAll writes the new ids into the vector it is given, which is why the loop below can
    // read them from week.
    ASSERT_TRUE(notes->replaceAll(week));
    for (const auto& n : week) {
        EXPECT_FALSE(n.id.empty());
        EXPECT_NE(n.id, old);
    }
    EXPECT_NE(week[0].id, week[6].id);
    // Read through a separate scheduler, so these checks see the stored schedule and not the
    // memory of notes.
    const std::vector<LocalNotification> kept = start()->pending();
    ASSERT_EQ(kept.size(), 7u);
    EXPECT_EQ(kept[0].id, week[0].id);
    EXPECT_EQ(kept[6].fireAtEpochSeconds, now + 7 * 86400);

    std::vector<LocalNotification> none;
    // An empty list is a valid replacement: it succeeds and leaves nothing pending.
    ASSERT_TRUE(notes->replaceAll(none));
    EXPECT_TRUE(start()->pending().empty());

    // A documents folder that is gone: nothing can be kept, and the ids say so.
    std::filesystem::remove_all(dir / "docs");
    std::vector<LocalNotification> lost{reminder(now + 86400)};
    EXPECT_FALSE(notes->replaceAll(lost));
    EXPECT_TRUE(lost[0].id.empty());
}

TEST_F(NotificationsTest, aNotificationDueWhileTheAppWasClosedShowsAtTheNextPoll) {
    std::filesystem::create_directories(dir / "docs");
    const int64_t now = clock.epochSeconds();
    // The temporary scheduler is gone at the end of this statement, so the entry must already be
    // stored when schedule() returns.
    start()->schedule(reminder(now + 60));
    auto later = start();
    EXPECT_EQ(later->poll(now + 7200), 1);
    EXPECT_TRUE(start()->pending().empty()) << "a shown notification is forgotten on disk too";
}

TEST_F(NotificationsTest, soundsOutsideTheResourcesOrMissingArePlayedNever) {
    std::filesystem::create_directories(dir / "docs");
    // Lies beside the resources folder, so "../secret.wav" leads to a file that really exists and
    // only the rule about leaving the folder can keep it silent.
    std::ofstream(dir / "secret.wav") << "x";
    auto notes = start();
    const int64_t now = clock.epochSeconds();
    // An absolute path needs its own case: joining it to a folder with the path operator /
    // discards the folder.
    for (const char* sound : {"../secret.wav", "/etc/passwd", "missing.wav", ""}) {
        LocalNotification n = reminder(now);
        n.sound = sound;
        notes->schedule(n);
    }
    // A sound that cannot be played does not hold back the alert, so all four are still shown.
    EXPECT_EQ(notes->poll(now), 4);
    EXPECT_EQ(presenter.shown.size(), 4u);
    EXPECT_TRUE(audio.played.empty());
}

TEST_F(NotificationsTest, brokenEntriesInTheFileAreSkipped) {
    std::filesystem::create_directories(dir / "docs");
    // Only the first entry is usable: the second has no time, the third is not an object and the
    // fourth has text for its time. The first shows that sound and custom data may be absent.
    std::ofstream(dir / "docs" / "notifications")
        << R"({"nextId":5,"pending":[{"id":"n3","at":100,"alert":"ok"},{"id":4},"junk",{"at":"soon","id":"n4"}]})";
    auto notes = start();
    ASSERT_EQ(notes->pending().size(), 1u);
    // The stored nextId of 5 becomes "n5", so skipped entries do not disturb the numbering.
    EXPECT_EQ(notes->schedule(reminder(0)), "n5");
    // The kept entry at 100 and the new one at 0 are both due by 1000.
    EXPECT_EQ(notes->poll(1000), 2);
}

TEST(RecordingAudio, keepsPlaysWithTheirVolumeAndClampsIt) {
    test::TempFolder dir;
    std::ofstream(dir / "btnSound1.wav") << "RIFF";
    RecordingAudio audio;
    const Audio::Sound click = audio.load(dir / "btnSound1.wav");
    EXPECT_NE(click, 0);
    EXPECT_EQ(audio.load(dir / "missing.wav"), 0);
    EXPECT_FALSE(audio.play(0));
    EXPECT_FALSE(audio.play(99));
    // Pairs of the volume asked for and the volume kept, which is limited to 0 through 1: -0.5
    // becomes 0 and 1.7 becomes 1.
    const std::vector<std::pair<double, double>> volumes = {{0.3, 0.3}, {-0.5, 0}, {1.7, 1}, {0, 0}, {1, 1}};
    for (const auto& [asked, kept] : volumes) {
        audio.setVolume(asked);
        EXPECT_EQ(audio.volume(), kept) << asked;
        EXPECT_TRUE(audio.play(click));
        // A play records the volume in force when it started, so later changes do not alter
        // earlier entries.
        EXPECT_EQ(audio.played.back().volume, kept);
    }
    // NaN compares false with both bounds and would slip through a plain clamp, so it has to end
    // up as 0.
    audio.setVolume(std::nan(""));
    EXPECT_EQ(audio.volume(), 0);
}

}  // namespace
}  // namespace eng
