/*
 * Follows the "+1" button of the diary through the meal picker (enterFoodAnotherDay) to the
 * period's list (timeTravelPeriod), where an entry is logged on the chosen day or the trip is
 * abandoned. The scenes pass the trip along in sceneState: whether it is active, its date and the
 * meal picked. Once a trip has ended either way, the next opening of the diary shows the chosen
 * day, and the one after it shows today. The harness clock stands under the tests' control, so the
 * dates of entries can be compared to the second.
 */
#include "../support/ZoneGuard.h"
#include "DiaryFixture.h"
#include "app/store/DbFunctions.h"
#include "app/ui/Chrome.h"

namespace {
using fgtest::utc;
const int64_t kNow = utc(2026, 3, 5, 10);  // Thursday 5 March 2026
}  // namespace

class Trip : public fgtest::DiaryFixture {
  protected:
    // Replaces the whole recent list of the period with this one item, so a later tap on its label
    // has a single target there.
    void setRecent(const std::string& period, const std::string& label, double fgs) {
        nlohmann::json list = nlohmann::json::array();
        list.push_back(fg::toJson({label, fgs, "assets/icons/food/apple.png", 0}));
        app().foodBox.set(period, list);
        ASSERT_TRUE(app().foodBox.save());
    }
    // "+1" on the diary, then a meal icon of the picker (x, y of its centre).
    void plusOneThen(double x, double y) {
        // A failed ASSERT in a helper returns from the helper only. The test itself goes on, and
        // its later checks may fail as a consequence.
        h().tap(50, 120);
        h().wait(700);
        ASSERT_EQ(h().scene(), "enterFoodAnotherDay");
        h().tap(x, y);
        h().wait(700);
        ASSERT_EQ(h().scene(), "timeTravelPeriod");
    }
    fg::SceneState& state() { return app().sceneState; }
};

TEST_F(Trip, PlusOneOnYesterdayLogsThereAndTheDiaryReturnsToYesterdayOnce) {
    start(kNow);
    setRecent("breakfast", "Apple", 2);
    ASSERT_TRUE(h().tapText("-1 Day"));
    h().wait(400);
    // The title is the translated weekday followed by day/month, so 4/3 is 4 March.
    const std::string yesterday = app().tr("Wed") + " 4/3";
    ASSERT_EQ(title(), yesterday);

    h().tap(50, 120);
    h().wait(700);
    ASSERT_EQ(h().scene(), "enterFoodAnotherDay");
    EXPECT_EQ(state().timeTravelActive, true);
    EXPECT_EQ(title(), "Time travel");
    EXPECT_TRUE(h().showsText(yesterday));
    EXPECT_FALSE(app().chrome.tabBar->isVisible());
    EXPECT_TRUE(app().sceneState.backButton->isVisible());

    h().tap(64, 264);  // breakfast
    h().wait(700);
    ASSERT_EQ(h().scene(), "timeTravelPeriod");
    EXPECT_EQ(state().lastMealTime, "breakfast");
    EXPECT_EQ(state().usedTimeMachine, true);
    ASSERT_TRUE(state().timeTravelDate.has_value());
    // Exactly one day back, with the time of day kept: 10:00 on Wednesday.
    EXPECT_EQ(*state().timeTravelDate, kNow - 86400);
    EXPECT_TRUE(h().showsText("Time travel"));

    h().clock().advance(90 * 1000);  // logging later does not move the entry's time
    ASSERT_TRUE(h().tapText("Apple"));
    h().wait(1500);
    std::vector<fg::DiaryEntry> logged = rows("breakfast");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].introDate, kNow - 86400);
    EXPECT_EQ(state().timeTravelActive, false);
    ASSERT_EQ(h().scene(), "diaryView");
    EXPECT_EQ(title(), yesterday);
    EXPECT_EQ(figures()[0], "5%");

    // Leaving the diary and opening it again shows today.
    openDiary();
    EXPECT_EQ(title(), app().tr("Thu") + " 5/3");
}

TEST_F(Trip, AnAbortedTripShowsTheChosenDayOnceAndAnOrdinaryEntryAfterItIsDatedNow) {
    start(kNow);
    setRecent("lunch", "Salad", 4);
    // Three steps back from Thursday 5 March give Monday 2 March.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(h().tapText("-1 Day"));
        h().wait(350);
    }
    plusOneThen(160, 264);  // lunch
    EXPECT_EQ(state().lastMealTime, "lunch");
    const std::string chosen = app().tr("Mon") + " 2/3";

    // The back button ends the trip and goes home.
    h().tap(50, fg::kTitleBarCentreY);
    h().wait(700);
    ASSERT_EQ(h().scene(), "homeView");
    // The trip is over at once, yet the chosen day is still remembered for one opening of the
    // diary. The two must not be cleared together.
    EXPECT_EQ(state().timeTravelActive, false);
    // The diary from the tab bar shows the chosen day once.
    app().gotoScene("diaryView");
    h().wait(700);
    EXPECT_EQ(title(), chosen);
    app().gotoScene("homeView");
    h().wait(700);
    app().gotoScene("diaryView");
    h().wait(700);
    EXPECT_EQ(title(), app().tr("Thu") + " 5/3");

    // Again, then an ordinary entry from the lunch list: dated now, the diary on today.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(h().tapText("-1 Day"));
        h().wait(350);
    }
    plusOneThen(160, 264);
    // This time the device key ends the trip instead of the button on screen. The diary is not
    // opened before the lunch list, so Monday is still waiting to be shown when the ordinary entry
    // is logged.
    h().run("key back\nwait 700\n");
    ASSERT_EQ(h().scene(), "homeView");
    app().gotoScene("lunchView");
    h().wait(700);
    // Read right before the tap, so the entry's date can be compared for equality.
    const int64_t loggedAt = h().clock().epochSeconds();
    ASSERT_TRUE(h().tapText("Salad"));
    h().wait(1500);
    const auto logged = rows("lunch");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].introDate, loggedAt);
    ASSERT_EQ(h().scene(), "diaryView");
    // Logging an ordinary entry discards the remembered Monday, or the diary would open on 2/3.
    EXPECT_EQ(title(), app().tr("Thu") + " 5/3");
}

TEST_F(Trip, ThePickerAndListDescribeTheChosenDay) {
    start(kNow, 40);
    addEntry("dinner", "Stew", 30, utc(2026, 3, 6, 21));
    addEntry("exercise", "Swim", 6, utc(2026, 3, 6, 18));
    addEntry("lunch", "Today's lunch", 10, kNow);
    struct Case {
        const char* what;
        int step;  // days from today
        const char* weekday;
        const char* dayMonth;
        const char* caption;
        // The share of the 40 still left, with exercise giving some back. Friday: 40 - 30 + 6 =
        // 16, or 40%. Today: 40 - 10 = 30, or 75%. A day without entries shows 100%.
        const char* left;
        // In the order of the picker's icons: index 1 is lunch, 2 is dinner and 4 is exercise.
        std::array<bool, 5> checks;
    };
    // 28 days before 5 March 2026 is 5 February, also a Thursday. Comparing only the weekday or
    // the day of the month would take it for today.
    const Case cases[] = {
        {"a future day: dinner and exercise",
         1,
         "Fri",
         "6/3",
         "Time travel",
         "40%",
         {false, false, true, false, true}},
        {"today", 0, "Thu", "5/3", "Today", "75%", {false, true, false, false, false}},
        {"the same day of another month",
         -28,
         "Thu",
         "5/2",
         "Time travel",
         "100%",
         {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openDiary();
        for (int i = 0; i < std::abs(c.step); ++i) {
            ASSERT_TRUE(h().tapText(c.step > 0 ? "+1 Day" : "-1 Day"));
            h().wait(50);
        }
        h().tap(50, 120);
        h().wait(700);
        ASSERT_EQ(h().scene(), "enterFoodAnotherDay");
        // Comparing with a std::string compares the characters, where two plain pointers would
        // compare addresses.
        const std::string caption = c.caption == std::string("Today") ? app().tr("Today") : c.caption;
        EXPECT_EQ(title(), caption);
        EXPECT_EQ(figures(), std::vector<std::string>{c.left});
        h().wait(1100);  // the check marks come after a second
        const auto checks = images("assets/checkIcon.png");
        // All five marks exist whatever was logged, so the number of images says nothing and each
        // one's visibility is checked instead.
        ASSERT_EQ(checks.size(), 5u);
        for (size_t i = 0; i < 5; ++i) EXPECT_EQ(shownOnScreen(*checks[i]), c.checks[i]) << i;
        h().tap(256, 264);  // dinner
        h().wait(700);
        ASSERT_EQ(h().scene(), "timeTravelPeriod");
        EXPECT_EQ(textWith(app().tr("dinner")),
                  app().tr("Enter a new FEM") + "\n       " + app().tr("dinner"));
        EXPECT_TRUE(h().showsText(caption));
        // An aborted trip: the next opening of the diary shows the chosen day, the one after today.
        fg::backAction(app(), false);
        h().wait(700);
        // This opening also uses up the remembered day, so the next case starts from today and its
        // steps count from there.
        app().gotoScene("diaryView");
        h().wait(700);
        EXPECT_EQ(title(), app().tr(c.weekday) + " " + c.dayMonth);
    }
}

// If T is the clock when "+1" is pressed, the entry must fall from T - 1 up to, but not including,
// T + 599. The tap on the item comes at T + 600 or later, so an entry dated at that moment would
// fail the upper bound.
TEST_F(Trip, PlusOneOnTodayDatesTheEntryAtTheDiarysTimeNotAtTheMomentOfLogging) {
    start(kNow);
    setRecent("snack", "Yogurt", 3);
    const int64_t shown = h().clock().epochSeconds() - 1;  // the diary took "now" when it opened
    plusOneThen(64, 360);                                  // snack
    h().clock().advance(600 * 1000);
    ASSERT_TRUE(h().tapText("Yogurt"));
    h().wait(1500);
    const auto logged = rows("snack");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_GE(logged[0].introDate, shown);
    EXPECT_LT(logged[0].introDate, shown + 600);
    // The trip has ended: the next entry is dated now.
    EXPECT_EQ(state().timeTravelActive, false);
}
