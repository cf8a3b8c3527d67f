/*
 * Runs what follows a logged entry on a whole app, started by the home fixture at a given time.
 * The tests call `finishFoodEntry` or `routeAfterEntry` and look at what is left behind: pending
 * notifications, saved counters and the screens visited. Those that check local reminder hours pin
 * a time zone before the app starts. Loops over cases give each turn an emptied folder and a new
 * app, so no state passes from one case to the next.
 */
#include "../logging/HomeFixture.h"
#include "../support/ZoneGuard.h"
#include "app/core/DateRecord.h"
#include "app/core/LocalDate.h"
#include "app/ui/EntryFlow.h"
#include "app/ui/Routes.h"

namespace fs = std::filesystem;
using fgtest::wall;

namespace {
constexpr int kPlus2 = 7200;  // the zone pinned below, two hours east
}  // namespace

class EntryFlow : public fgtest::HomeFixture {
  protected:
    // Returns a copy, so a list taken before another run still shows the earlier state.
    std::vector<eng::LocalNotification> pending() { return app().services.notifications->pending(); }
};

TEST_F(EntryFlow, SevenRemindersAtTheReminderHourFromTheNextOccurrenceOfIt) {
    // POSIX zone strings count hours west as positive, so "-2" means two hours east, matching
    // `kPlus2`; the string names no summer time, so one offset serves the whole test.
    fgtest::ZoneGuard zone("<+02>-2");
    struct Case {
        const char* what;
        int hour, minute, second;
        int firstDay;  // of March 2026
    };
    // All calls fall on 2 March and the hour is 16. Minutes decide and seconds do not: 16:00:42
    // still starts on the 3rd, while 16:01:05 starts on the 4th.
    const Case cases[] = {
        {"before the hour: from tomorrow", 10, 25, 17, 3},
        {"at the hour: the same days", 16, 0, 42, 3},
        {"a minute after: from the day after tomorrow", 16, 1, 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Settings and reminders saved by the case before must not reach this one.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const int64_t now = wall(2026, 3, 2, c.hour, c.minute, c.second, kPlus2);
        start(now);
        app().settingsBox.set("notificationHour", 16);
        // Read after the start and right before the call, because the reminders take their second
        // from the app's clock, which may have moved on from `now`.
        const int64_t at = app().engine.clock().epochSeconds();
        fg::finishFoodEntry(app(), "lunch");
        const auto due = pending();
        ASSERT_EQ(due.size(), 7u);
        // The clock's second is the one of the moment of the call.
        const int second = static_cast<int>(((at + kPlus2) % 60 + 60) % 60);
        for (size_t d = 0; d < 7; ++d) {
            // For a first day of 3 these are 3 to 9 March, each at 16:00 local time, or 14:00 UTC.
            EXPECT_EQ(due[d].fireAtEpochSeconds,
                      wall(2026, 3, c.firstDay + static_cast<int>(d), 16, 0, second, kPlus2))
                << "day " << d + 1;
            EXPECT_EQ(due[d].alert, app().tr("Alert message"));
            EXPECT_EQ(due[d].badge, 0);
            EXPECT_EQ(due[d].sound, "tono.m4a");
            EXPECT_EQ(due[d].custom, (nlohmann::json{{"c1", "ForkTally"}}));
        }
        // The app has to go before the next turn removes the folder it works in.
        h_.reset();
    }
}

TEST_F(EntryFlow, RemindersKeepTheirLocalHourAcrossADaylightSavingChange) {
    fgtest::ZoneGuard zone("Europe/Madrid");
    start(wall(2026, 3, 26, 9, 0, 0, 3600));
    fg::finishFoodEntry(app(), "dinner");
    const auto due = pending();
    ASSERT_EQ(due.size(), 7u);
    for (size_t d = 0; d < 7; ++d) {
        // Days run on past the end of March: 32 and 33 stand for 1 and 2 April and are turned back
        // below.
        const int day = 27 + static_cast<int>(d);
        // 16:00 local is 15:00 UTC up to the 28th and 14:00 UTC from the 29th. Reminders spaced by
        // a plain 86400 seconds would ring at 17:00 after the change.
        const int offset = day >= 29 ? 7200 : 3600;  // summer time from 29 March
        const int64_t expected =
            day <= 31 ? wall(2026, 3, day, 16, 0, 0, offset) : wall(2026, 4, day - 31, 16, 0, 0, offset);
        EXPECT_EQ(due[d].fireAtEpochSeconds, expected) << "day " << d + 1;
    }
}

TEST_F(EntryFlow, EveryRunReplacesThePendingRemindersAndNoneAreScheduledWhileTheyAreOff) {
    start(1772443800);
    fg::finishFoodEntry(app(), "breakfast");
    fg::finishFoodEntry(app(), "lunch");
    // Two runs have been made, so reminders that were added instead of replaced would number
    // fourteen.
    EXPECT_EQ(pending().size(), 7u);
    app().settingsBox.set("notifications", false);
    // Seven reminders are still pending here, so the run has to clear them as well as schedule
    // none.
    fg::finishFoodEntry(app(), "snack");
    EXPECT_TRUE(pending().empty());
}

TEST_F(EntryFlow, TheFoodCountGrowsAndThePageCountFollowsItBelowFiftyAndNeverPassesIt) {
    struct Case {
        double pagesBefore;
        int foodsBefore;
        int pagesAfter;
    };
    // The page rule sees the count after this entry is added: 3 pages and 15 foods become 4 pages
    // at the 16th food.
    const Case cases[] = {{50, 11, 50}, {3, 15, 4}, {0, 1, 2}, {49, 250, 50}, {60, 3, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.foodsBefore);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        start(1772443800);
        app().settingsBox.set("nPagesUnlocked", c.pagesBefore);
        app().settingsBox.set("nFoods", c.foodsBefore);
        fg::finishFoodEntry(app(), "breakfast");
        // A box opened anew from the folder shows what was saved, not just what the running app
        // holds. The fallback of -1 equals no expected value, so a missing key fails the check.
        const auto saved = eng::KeyValueBox::open(dir_, "settings");
        EXPECT_EQ(saved.getNumber("nFoods", -1), c.foodsBefore + 1);
        EXPECT_EQ(saved.getNumber("nPagesUnlocked", -1), c.pagesAfter);
        h_.reset();
    }
}

TEST_F(EntryFlow, TheSequenceChecksTheAchievementsAndOpensTheDiary) {
    const int64_t now = 1772443800;
    start(now);
    fg::finishFoodEntry(app(), "dinner");
    h().wait(100);
    EXPECT_EQ(visits_.count("diaryView"), 1);
    // The period's first entry of today is what the achievements record in `tLastFood`.
    const auto last = app().settings.dateAt("tLastFood", 3);
    // Slot 3 is dinner's. The assertion ends the test when no date is there, since the next line
    // reads through the optional.
    ASSERT_TRUE(last.has_value());
    EXPECT_TRUE(fg::sameDate(*last, fg::localDate(now)));
}

TEST_F(EntryFlow, ATipComesFirstOnlyWhileTipsAreOnAndThePeriodHasNoEntryTodayByTheClock) {
    const int64_t now = 1772443800;  // 2026-03-02 09:30 UTC
    struct Case {
        const char* what;
        // Three states: on, off, and empty for a key that is not there at all.
        std::optional<bool> tips;
        std::optional<int64_t> lastFood;  // the period's `tLastFood` date; absent: the key is removed
        bool fromExerciseList;
        const char* goesTo;
    };
    const Case cases[] = {
        {"tips on, last lunch yesterday", true, now - 86400, false, "foodTip"},
        {"tips on, lunch already today", true, now - 3600, false, "diaryView"},
        {"tips off", false, now - 86400, false, "diaryView"},
        {"tips never set count as on", std::nullopt, now - 86400, false, "foodTip"},
        {"no date kept reads as not today", true, std::nullopt, false, "foodTip"},
        {"the exercise list", true, now - 86400, true, "exerciseTip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        start(now);
        // An absent key is erased and not merely left unset, so the case holds whatever the start
        // has put in the box.
        if (c.tips)
            app().settingsBox.set("tipsEnabled", *c.tips);
        else
            app().settingsBox.erase("tipsEnabled");
        // Slot 2 is lunch's, the period every case below is routed for.
        if (c.lastFood)
            app().settings.setAt("tLastFood", 2, fg::dateRecord(*c.lastFood), now);
        else
            app().settingsBox.erase("tLastFood");
        // Taken before the call, to tell afterwards whether the closing sequence has added one.
        const double foods = app().settings.number("nFoods");
        // The period stays lunch even in the exercise case, so it is the flag that picks the
        // exercise tip.
        fg::routeAfterEntry(app(), "lunch", c.fromExerciseList);
        h().wait(700);
        // Exactly one visit: a tip must not open the diary along with it, and the diary must not
        // come after a tip.
        ASSERT_EQ(visits_.list.size(), 1u);
        EXPECT_EQ(visits_.list[0].first, c.goesTo);
        const std::string goesTo = c.goesTo;
        if (goesTo == "foodTip") {
            const auto* p = visits_.list[0].second.get<fg::FoodTipParams>();
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->var3, "lunch");
        }
        if (goesTo == "exerciseTip") {
            const auto* p = visits_.list[0].second.get<fg::ExerciseTipParams>();
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->var1, "lunch");
        }
        // Only the sequence itself counts the entry.
        EXPECT_EQ(app().settings.number("nFoods"), foods + (goesTo == "diaryView" ? 1 : 0));
        h_.reset();
    }
}
