
/*
 * Drives the home screen through HomeFixture and checks its figure, check marks, icons,
 * first-timer bubble, language and rating prompt. start() gives the app a profile over dir_ and
 * leaves it on homeView. Tests then change the diary, settings or flags and enter the screen
 * again, mostly with revisit(), because the screen picks these up on entry. Where each row needs a
 * clean store, the loop empties dir_ and starts a new app.
 */
#include "../support/ZoneGuard.h"
#include "HomeFixture.h"
#include "app/ui/Chrome.h"
#include "engine/native/RecordingAudio.h"
#include "tests/engine/support/Recording.h"

namespace fs = std::filesystem;

namespace {

using fgtest::utc;
constexpr int64_t kNow = 1772443800;  // 2026-03-02 09:30 UTC, a Monday
// Start of kNow's day, 34200 seconds before it. An entry stamped here is the earliest that counts
// as today, and one second less is yesterday.
const int64_t kMidnight = utc(2026, 3, 2);

struct Entry {
    const char* table;
    double fgs;
    int64_t when;
};

}  // namespace

class Home : public fgtest::HomeFixture {};

// The figure is 100 - (meals - exercise) x 100 / budget, with ties going to the even number. Of
// 40, 20 + 10 + 5 leaves 12.5, shown as 12; of 200, 173 leaves 13.5, shown as 14. Nothing is
// clamped: exercise alone passes 100, and 401 of 400 leaves -0.25, which keeps its sign as -0.
TEST_F(Home, TodayLeftIsTheBudgetLessTodaysMealsPlusItsExerciseRoundedHalfToEven) {
    struct Case {
        const char* what;
        double budget;
        std::vector<Entry> entries;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"nothing logged", 40, {}, "100%"},
        {"net 35 of 40 is 12.5 left",
         40,
         {{"breakfast", 20, kNow}, {"lunch", 10, kNow}, {"snack", 5, kNow}},
         "12%"},
        {"13.5 left goes up", 200, {{"dinner", 173, kNow}}, "14%"},
        {"exercise alone", 40, {{"exercise", 4, kNow}}, "110%"},
        {"more than the budget", 40, {{"dinner", 50, kNow}}, "-25%"},
        {"just over keeps the sign", 400, {{"lunch", 401, kNow}}, "-0%"},
        {"23:59:59 yesterday does not count, midnight does",
         40,
         {{"lunch", 20, kMidnight - 1}, {"lunch", 10, kMidnight}},
         "75%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        start(kNow, c.budget);
        for (const Entry& e : c.entries) addEntry(e.table, "x", e.fgs, e.when);
        revisit("homeView");
        EXPECT_EQ(textWith("%"), c.shown);
        EXPECT_TRUE(h().showsText(app().tr("Today left")));
        // Ends this app before the next round empties dir_. Without it, start() would also build
        // the new harness on the same folder while the old one was still alive, as assignment
        // destroys the old one last.
        h_.reset();
    }
}

TEST_F(Home, CheckMarksShowOneSecondAfterEnteringForThePeriodsWithAnEntryToday) {
    start(kNow);
    addEntry("lunch", "soup", 4, kNow - 60);
    addEntry("exercise", "run", 3, kMidnight);
    addEntry("breakfast", "toast", 3, kMidnight - 1);  // yesterday
    revisit("homeView");
    // images() matches by path and not by visibility, so the marks are counted and keep their
    // places while still hidden.
    auto shown = [&] {
        std::vector<bool> out;
        for (const eng::Image* check : images("assets/checkIcon.png")) out.push_back(check->isVisible());
        return out;
    };
    ASSERT_EQ(shown().size(), 5u);
    // revisit() waited 700 ms on the screen: not yet.
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false, false}));
    // 700 + 400 = 1100 ms on the screen, just past the one-second delay.
    h().wait(400);
    // Lunch is second and exercise, logged exactly at midnight, is fifth. The toast from one
    // second before midnight leaves breakfast unmarked.
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, false, true}));
    h().wait(600);
    for (const eng::Image* check : images("assets/checkIcon.png"))
        if (check->isVisible()) {
            EXPECT_DOUBLE_EQ(check->xScale(), 1.0);  // popped in and settled
        }
}

TEST_F(Home, EachMealIconOpensItsListOnlyWhenReleasedInsideItsBox) {
    struct Case {
        double x, y;
        const char* list;
    };
    const Case icons[] = {{64, 264, "breakfastView"},
                          {160, 264, "lunchView"},
                          {256, 264, "dinnerView"},
                          {64, 360, "snackView"},
                          {160, 360, "exerciseView"}};
    start(kNow);
    auto& audio = fgtest::recordingOf<eng::RecordingAudio>(*app().services.audio);
    for (const Case& c : icons) {
        SCOPED_TRACE(c.list);
        // A release left of X/2 plays the sound and stays home.
        const size_t before = audio.played.size();
        // For the icon at x = 64 the release is at 64 / 2 - 4 = 28, for the one at 160 it is at
        // 76. The y stays the same, so only the horizontal edge decides.
        h().script().drag({c.x, c.y}, {c.x / 2 - 4, c.y}, 200);
        h().wait(700);
        EXPECT_EQ(h().scene(), "homeView");
        EXPECT_EQ(audio.played.size(), before + 1);
        h().tap(c.x, c.y);
        h().wait(700);
        EXPECT_EQ(h().scene(), c.list);
        app().gotoScene("homeView");
        h().wait(700);
    }
}

TEST_F(Home, TheFirstTimerBubbleShowsOnEveryVisitUntilTheNewFoodScreenSetsItsFlag) {
    start(kNow);
    const std::string hint = app().tr("First timer helper");
    EXPECT_TRUE(h().showsText(hint));
    revisit("homeView");
    EXPECT_TRUE(h().showsText(hint));
    h().wait(6000 + 1100);  // its display time and its fade
    EXPECT_FALSE(h().showsText(hint));
    // enterNewFood is a VisitScene here and sets nothing, so the test sets the flag itself.
    app().settingsBox.set("bocataStarter", true);
    revisit("homeView");
    EXPECT_FALSE(h().showsText(hint));
}

TEST_F(Home, TheLanguageIsReadAgainOnEveryVisit) {
    start(kNow);
    app().settingsBox.set("userDefinedLanguage", "de");
    revisit("homeView");
    EXPECT_EQ(app().language, "de");
    EXPECT_TRUE(h().showsText(app().translations.get("Today left", "de")));
    // Without a stored choice the device's is applied as on the first run; an unsupported
    // device code falls back to English rather than being made current.
    app().settingsBox.erase("userDefinedLanguage");
    revisit("homeView");
    EXPECT_EQ(app().language, "en");
}

TEST_F(Home, TheRatingPromptAsksByChanceOrAfterAReportAndAtMostOncePerVisit) {
    // The draws are pinned (1 to 100): exactly the draw 1 is the one chance in 100.
    struct Case {
        const char* what;
        int draw;
        bool neverRate;
        bool showRateApp;
        size_t asks;
    };
    const Case cases[] = {
        {"the one chance in 100", 1, false, false, 1},
        {"the next draw does not ask", 2, false, false, 0},
        {"nor does any higher one", 10, false, false, 0},
        {"never asked by chance after Never", 1, true, false, 0},
        {"no chance, no report", 100, false, false, 0},
        {"a report asks despite Never", 50, true, true, 1},
        {"chance and report ask once", 1, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        start(kNow);
        if (c.neverRate) app().settingsBox.set("neverRate", true);
        // Set after start(), whose own visit to home would already have used the flag up.
        app().showRateApp = c.showRateApp;
        auto& presenter = fgtest::recordingOf<eng::RecordingRatingPresenter>(*app().services.ratingPresenter);
        // The home visit inside start() drew from an unpinned source and may have asked already,
        // so only prompts beyond this count belong to the case.
        const size_t before = presenter.shown.size();
        app().gotoScene("lunchView");
        h().wait(700);
        // Pinned only once lunchView has been entered, so the fixed draw applies to the home visit
        // that follows.
        app().setChanceSource([draw = c.draw] { return draw; });
        app().gotoScene("homeView");
        h().wait(700);
        EXPECT_EQ(presenter.shown.size() - before, c.asks);
        // The visit clears the flag even when chance asked as well, so one report cannot bring up
        // a second prompt later.
        EXPECT_FALSE(app().showRateApp);
        if (c.asks) {
            const eng::RatingPromptView& v = presenter.shown.back();
            EXPECT_EQ(v.title, app().tr("Rate app?"));
            EXPECT_EQ(v.caption, app().tr("Would you like to rate the app?"));
            EXPECT_EQ(v.buttons, (std::vector<std::string>{app().tr("Yes"), app().tr("Not yet"), "Never"}));
        }
        h_.reset();
    }
}

TEST_F(Home, NeverInTheRatingPromptIsStoredAndTheOtherAnswersChangeNothing) {
    for (size_t button : {0u, 1u, 2u}) {
        SCOPED_TRACE(button);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        start(kNow);
        // The report flag makes the prompt certain whatever the draw is.
        app().showRateApp = true;
        revisit("homeView");
        auto& presenter = fgtest::recordingOf<eng::RecordingRatingPresenter>(*app().services.ratingPresenter);
        ASSERT_TRUE(presenter.showing());
        presenter.choose(button);
        // Opening the box again from disk shows that the answer was saved at once, not just held
        // in the running app's settings. For Yes and Not yet the key must be absent, not merely
        // false.
        const auto stored = eng::KeyValueBox::open(dir_, "settings");
        EXPECT_EQ(stored.has("neverRate"), button == 2);
        if (button == 2) {
            EXPECT_TRUE(stored.getBool("neverRate", false));
        }
        h_.reset();
    }
}
