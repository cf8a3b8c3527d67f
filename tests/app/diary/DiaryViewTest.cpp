#include <ctime>

#include "../support/ZoneGuard.h"
#include "DiaryFixture.h"
#include "app/store/DbFunctions.h"
#include "app/ui/Chrome.h"
#include "engine/widgets/ScrollView.h"

namespace {

using fgtest::utc;

// The week of Monday 2 March 2026 (the 1st is a Sunday).
int64_t march(int day, int hour = 12) {
    return utc(2026, 3, day, hour);
}

struct Logged {
    int day;
    const char* table;
    double fgs;
};

struct WeekCase {
    const char* what;
    int shownDay;
    std::vector<Logged> entries;
    const char* total;
    const char* week;
};

}  // namespace

class DiaryView : public fgtest::DiaryFixture {};

TEST_F(DiaryView, TheBandShowsTheDaysShareAndTheWeeksAccumulation) {
    const WeekCase cases[] = {
        {"a Thursday: Monday 30 carries 4, Tuesday is empty, Wednesday 50 carries -10",
         5,
         {{2, "breakfast", 30}, {4, "lunch", 50}},
         "0%",
         "-15%"},
        {"the same week on its Monday", 2, {{2, "breakfast", 30}, {4, "lunch", 50}}, "75%", "+0%"},
        {"a Sunday with six days well under budget is held at 24",
         8,
         {{2, "lunch", 1},
          {3, "lunch", 1},
          {4, "lunch", 1},
          {5, "lunch", 1},
          {6, "lunch", 1},
          {7, "lunch", 1}},
         "0%",
         "+60%"},
        {"exercise alone carries 4; exercise that cancels the meals is skipped",
         4,
         {{2, "exercise", 6}, {3, "snack", 6}, {3, "exercise", 6}},
         "0%",
         "+10%"},
        {"the day's own total: meals less exercise, no sign; the next week is not counted",
         5,
         {{5, "breakfast", 10}, {5, "exercise", 2}, {9, "dinner", 40}},
         "20%",
         "+0%"},
        {"an overspent day makes the week negative", 3, {{2, "dinner", 60}}, "0%", "-50%"},
        {"a day over budget by exercise shows its own minus", 6, {{6, "exercise", 4}}, "-10%", "+0%"},
    };
    int n = 0;
    for (const WeekCase& c : cases) {
        SCOPED_TRACE(c.what);
        start(march(c.shownDay, 9), 40, "case" + std::to_string(n++));
        for (const Logged& e : c.entries) addEntry(e.table, "Item", e.fgs, march(e.day));
        // The entries came after the diary was drawn: a day step there and back redraws it.
        ASSERT_TRUE(h().tapText("+1 Day"));
        ASSERT_TRUE(h().tapText("-1 Day"));
        h().wait(400);
        const auto f = figures();
        ASSERT_EQ(f.size(), 2u);
        EXPECT_EQ(f[0], c.total);
        EXPECT_EQ(f[1], c.week);
    }
}

TEST_F(DiaryView, DayStepsGoByCalendarDateAcrossDaylightSavingChanges) {
    fgtest::ZoneGuard zone("Europe/Madrid");
    struct Case {
        const char* what;
        int64_t now;
        std::vector<std::pair<int, const char*>> steps;  // a step and the title after it
        int hour, minute;                                // the time of day the shown time keeps
    };
    const Case cases[] = {
        // 00:30 CEST on Monday 30 March: 86400 s back would land on Saturday 23:30 and skip Sunday.
        {"spring forward",
         utc(2026, 3, 29, 22, 30),
         {{-1, "Sun 29/3"}, {-1, "Sat 28/3"}, {1, "Sun 29/3"}, {1, "Mon 30/3"}},
         0,
         30},
        // 23:30 CET on Sunday 25 October: 86400 s back would land on 00:30 of the same Sunday.
        {"fall back",
         utc(2026, 10, 25, 22, 30),
         {{-1, "Sat 24/10"}, {1, "Sun 25/10"}, {1, "Mon 26/10"}},
         23,
         30},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.now, 40, "case" + std::to_string(n++));
        for (const auto& [step, expected] : c.steps) {
            ASSERT_TRUE(h().tapText(step < 0 ? "-1 Day" : "+1 Day"));
            h().wait(350);
            EXPECT_EQ(title(), expected);
        }
        // "+1" hands on the shown time with the time of day it started with.
        h().tap(50, 120);
        h().wait(700);
        ASSERT_EQ(h().scene(), "enterFoodAnotherDay");
        h().tap(64, 264);  // breakfast
        h().wait(700);
        ASSERT_EQ(h().scene(), "timeTravelPeriod");
        ASSERT_TRUE(app().sceneState.timeTravelDate.has_value());
        const time_t t = static_cast<time_t>(*app().sceneState.timeTravelDate);
        std::tm local{};
        localtime_r(&t, &local);
        EXPECT_EQ(local.tm_hour, c.hour);
        EXPECT_EQ(local.tm_min, c.minute);
    }
}

TEST_F(DiaryView, TheDeleteButtonRemovesTheOneRowItStandsBeside) {
    const int64_t now = march(5, 10);
    start(now);
    const int64_t when = now - 600;
    addEntry("lunch", "Soup", 4, when);
    addEntry("lunch", "Soup", 4, when);  // same name, same second
    addEntry("lunch", "Bread", 2, when);
    ASSERT_TRUE(h().tapText("+1 Day"));
    ASSERT_TRUE(h().tapText("-1 Day"));
    h().wait(400);
    const auto buttons = images("assets/deleteBtn.png");
    ASSERT_EQ(buttons.size(), 3u);
    for (const auto* b : buttons) EXPECT_FALSE(shownOnScreen(*b)) << "drawn hidden while the mode is off";
    // A hidden button takes no tap.
    const eng::Point first = buttons[0]->contentBounds().centre();
    h().tap(first.x, first.y);
    h().wait(100);
    EXPECT_EQ(rows("lunch").size(), 3u);

    pullDown();
    const auto shown = images("assets/deleteBtn.png");
    ASSERT_EQ(shown.size(), 3u);
    for (const auto* b : shown) EXPECT_TRUE(shownOnScreen(*b));
    const std::vector<fg::DiaryEntry> before = rows("lunch");
    const eng::Point p = shown[0]->contentBounds().centre();
    h().tap(p.x, p.y);
    h().wait(100);
    const std::vector<fg::DiaryEntry> after = rows("lunch");
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].id, before[1].id);
    EXPECT_EQ(after[0].name, "Soup");
    EXPECT_EQ(after[1].name, "Bread");
    EXPECT_FALSE(shownOnScreen(*shown[0])) << "the button hides itself";
    // The figures follow at the next redraw only.
    EXPECT_EQ(figures()[0], "25%");
    ASSERT_TRUE(h().tapText("+1 Day"));
    ASSERT_TRUE(h().tapText("-1 Day"));
    h().wait(400);
    EXPECT_EQ(figures()[0], "15%");
}

TEST_F(DiaryView, TheFortiethEntryOfADayCanBeScrolledToAndDeleted) {
    const int64_t now = march(5, 20);
    start(now);
    for (int i = 1; i <= 40; ++i) addEntry("snack", "Nut " + std::to_string(i), 0.5, now - 3600 + i);
    pullDown();  // the delete mode, and a redraw with the forty rows
    for (int i = 0; i < 6; ++i) h().run("drag 160 400 160 100 150\nwait 900\n");
    const auto buttons = images("assets/deleteBtn.png");
    ASSERT_EQ(buttons.size(), 40u);
    const eng::Point last = buttons.back()->contentBounds().centre();
    EXPECT_LT(last.y, 480 - eng::TabBar::kHeight) << "above the tab bar";
    EXPECT_GT(last.y, 115);
    h().tap(last.x, last.y);
    h().wait(100);
    const auto left = rows("snack");
    ASSERT_EQ(left.size(), 39u);
    EXPECT_EQ(left.back().name, "Nut 39");
}

TEST_F(DiaryView, PullingDownFlipsTheDeleteModeWhichOutlivesATabVisitButNotTheBackAction) {
    const int64_t now = march(5, 10);
    start(now);
    addEntry("dinner", "Rice", 3, now);
    auto modeOn = [&] {
        const auto b = images("assets/deleteBtn.png");
        return !b.empty() && shownOnScreen(*b.front());
    };
    ASSERT_TRUE(h().tapText("+1 Day"));
    ASSERT_TRUE(h().tapText("-1 Day"));
    h().wait(400);
    EXPECT_FALSE(modeOn());
    pullDown();
    EXPECT_TRUE(modeOn());
    // An ordinary scroll that stays within the limits changes nothing.
    h().run("drag 160 300 160 250 300\nwait 600\n");
    EXPECT_TRUE(modeOn());
    openDiary();  // home, then the diary again
    EXPECT_TRUE(modeOn());
    pullDown();
    EXPECT_FALSE(modeOn());
    pullDown();
    EXPECT_TRUE(modeOn());
    fg::backAction(app(), false);
    h().wait(700);
    app().gotoScene("diaryView");
    h().wait(700);
    EXPECT_FALSE(modeOn());
}

TEST_F(DiaryView, LongNamesAreCutAt32BytesOnACharacterBoundary) {
    const int64_t now = march(5, 10);
    start(now);
    const std::string ascii = "Wholemeal toast with butter and jam";          // 35 bytes
    const std::string accented = std::string(31, 'a') + "\xC3\xA9" + "tail";  // é spans bytes 32 and 33
    const std::string shortName = "Tea";
    for (const auto& name : {ascii, accented, shortName}) addEntry("breakfast", name, 1, now);
    ASSERT_TRUE(h().tapText("+1 Day"));
    ASSERT_TRUE(h().tapText("-1 Day"));
    h().wait(400);
    const std::string blanks(6, ' ');
    EXPECT_EQ(texts(blanks + ascii.substr(0, 32)).size(), 1u);
    EXPECT_EQ(texts(blanks + std::string(31, 'a')).size(), 1u);
    EXPECT_EQ(texts(blanks + shortName).size(), 1u);
}

TEST_F(DiaryView, TheFirstVisitShowsAHintAndSetsItsFlag) {
    const int64_t now = march(5, 10);
    h_ = std::make_unique<fgtest::AppHarness>(dir_, now);
    app().settingsBox.set("disclaimer", true);
    app().settingsBox.set("userFGS", 40.0);
    app().sceneState.userFGS = 40;
    ASSERT_FALSE(app().settingsBox.has("dedoDiario"));
    app().gotoScene("diaryView");
    h().wait(700);
    EXPECT_TRUE(h().showsText(app().tr("Tap on the date to choose day.")) ||
                h().showsText(app().tr("Swipe down to activate")));
    EXPECT_TRUE(app().settingsBox.getBool("dedoDiario", false));
    h().wait(3000 + 1100);
    EXPECT_FALSE(h().showsText(app().tr("Tap on the date to choose day.")) ||
                 h().showsText(app().tr("Swipe down to activate")));
}

// The "+1" lies in the scrolling listing: a drag that starts on it scrolls the day and opens
// nothing (its tap is tested with the day steps above).
TEST_F(DiaryView, ADragThatStartsOnPlusOneScrollsTheListingAndOpensNothing) {
    const int64_t now = march(5, 20);
    start(now);
    for (int i = 1; i <= 40; ++i) addEntry("snack", "Nut " + std::to_string(i), 0.5, now - 3600 + i);
    ASSERT_TRUE(h().tapText("+1 Day"));
    ASSERT_TRUE(h().tapText("-1 Day"));
    h().wait(400);
    const eng::Text* plus = h().script().findText("+1");
    ASSERT_NE(plus, nullptr);
    const double before = plus->contentBounds().centre().y;
    h().run("drag 50 120 50 20 300\nwait 900\n");
    EXPECT_EQ(h().scene(), "diaryView");
    plus = h().script().findText("+1");
    ASSERT_NE(plus, nullptr);
    EXPECT_LT(plus->contentBounds().centre().y, before - 50);
}

namespace {

eng::ScrollView* scrollViewIn(eng::Group& g) {
    for (size_t i = 0; i < g.numChildren(); ++i) {
        eng::Node& n = g.child(i);
        if (auto* s = dynamic_cast<eng::ScrollView*>(&n)) return s;
        if (n.kind() == eng::Node::Kind::group)
            if (eng::ScrollView* s = scrollViewIn(static_cast<eng::Group&>(n))) return s;
    }
    return nullptr;
}

}  // namespace

// A long day draws the rows near the view and the rest as they come near it, each row once, in
// the order of the page; the listing scrolls exactly as far as it does with every row drawn, and
// the rows drawn late keep the delete mode of their redraw and delete their own entry.
TEST_F(DiaryView, ALongDayDrawsItsRowsAsTheyComeNearAndScrollsAsFarAsWithEveryRowDrawn) {
    const int64_t now = march(5, 20);
    start(now);
    const char* tables[] = {"breakfast", "lunch", "dinner", "snack", "exercise"};
    for (int i = 0; i < 300; ++i) addEntry(tables[i % 5], "Item " + std::to_string(i), 0.5, now - 3600 + i);
    pullDown();  // the delete mode, and a redraw with the 300 rows
    eng::ScrollView* listing = scrollViewIn(h().engine().scenes().currentScene()->view());
    ASSERT_NE(listing, nullptr);
    const size_t drawnFirst = images("assets/deleteBtn.png").size();
    EXPECT_GE(drawnFirst, 10u) << "the rows in sight";
    EXPECT_LE(drawnFirst, 50u) << "not the whole day";
    const double limit = listing->minContentY();

    // Down to the end in one run, as a long flick goes: every row on the way is drawn.
    listing->scrollToPosition(limit, 800);
    h().wait(1000);
    EXPECT_EQ(listing->contentY(), limit);
    EXPECT_EQ(listing->minContentY(), limit) << "the range was the whole day's from the start";
    const auto buttons = images("assets/deleteBtn.png");
    ASSERT_EQ(buttons.size(), 300u);
    double lastY = -1e9;
    for (const auto* b : buttons) {
        EXPECT_TRUE(shownOnScreen(*b)) << "drawn in the delete mode of its redraw";
        EXPECT_GT(b->y(), lastY) << "stacked down the page";
        lastY = b->y();
    }
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(texts("      Item " + std::to_string(i)).size(), 1u) << "row " << i;

    // A row drawn late deletes its own entry: the last row is the last exercise, item 299.
    const auto snacks = rows("snack");
    const eng::Image* last = buttons.back();
    const eng::Point p = last->contentBounds().centre();
    EXPECT_LT(p.y, 480 - eng::TabBar::kHeight);
    h().tap(p.x, p.y);
    h().wait(100);
    const auto exercise = rows("exercise");
    ASSERT_EQ(exercise.size(), 59u);
    EXPECT_EQ(exercise.back().name, "Item 294");
    EXPECT_EQ(rows("snack").size(), snacks.size());
}
