#include "../support/ZoneGuard.h"
#include "DiaryFixture.h"

namespace {
using fgtest::utc;
// Thursday 5 March 2026; March 2026 begins on a Sunday.
const int64_t kNow = utc(2026, 3, 5, 10);
}  // namespace

class Calendar : public fgtest::DiaryFixture {
  protected:
    void openCalendar() {
        h().tap(160, 40);  // the date area over the title
        h().wait(700);
        ASSERT_TRUE(h().engine().scenes().isOverlayShowing());
        ASSERT_EQ(h().engine().scenes().overlayName(), "calendar");
    }
    // The day labels of the grid ("Bariol" 10), in cell order.
    std::vector<std::string> cells() {
        std::vector<std::string> out;
        collectCells(h().engine().scenes().stage(), out);
        return out;
    }
    static void collectCells(const eng::Group& g, std::vector<std::string>& out) {
        for (size_t i = 0; i < g.numChildren(); ++i) {
            const eng::Node& n = g.child(i);
            if (n.kind() == eng::Node::Kind::text && static_cast<const eng::Text&>(n).style().size == 10)
                out.push_back(static_cast<const eng::Text&>(n).text());
            if (n.kind() == eng::Node::Kind::group) collectCells(static_cast<const eng::Group&>(n), out);
        }
    }
    // Taps the first grid cell whose label is exactly `label`.
    void tapCell(const std::string& label) {
        const auto t = texts(label);
        ASSERT_FALSE(t.empty()) << label;
        const eng::Point p = t[0]->contentBounds().centre();
        h().tap(p.x + 10, p.y + 15);
        h().wait(700);
    }
};

TEST_F(Calendar, MonthGridsStartOnMondayAndFillTheirWeeksWithTheNeighbouringMonths) {
    start(kNow);
    openCalendar();
    struct Case {
        int steps;  // ">>" (positive) or "<<" (negative) from the month before
        const char* month;
        const char* year;
        size_t cells;
        const char* first;
        const char* last;
        std::vector<const char*> named;  // cells that carry their month's short name, in order
    };
    const Case cases[] = {
        {0, "March", "2026", 42, "23 feb", "5", {"23 feb", "1 mar", "1 apr"}},
        {2, "May", "2026", 35, "27 apr", "31", {"27 apr", "1 may"}},
        {9, "February", "2027", 35, "1 feb", "7", {"1 feb", "1 mar"}},
        {-2, "December", "2026", 35, "30 nov", "3", {"30 nov", "1 dec", "1 jan"}},
        {1, "January", "2027", 35, "28 dec", "31", {"28 dec", "1 jan"}},
        {-13, "December", "2025", 35, "1 dec", "4", {"1 dec", "1 jan"}},
        {2, "February", "2026", 35, "26 jan", "1 mar", {"26 jan", "1 feb", "1 mar"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month + std::string(" ") + c.year);
        for (int i = 0; i < std::abs(c.steps); ++i) {
            ASSERT_TRUE(h().tapText(c.steps > 0 ? ">>" : "<<"));
            h().wait(50);
        }
        EXPECT_EQ(texts(app().tr(c.month)).size(), 1u);
        EXPECT_EQ(texts(c.year).size(), 1u);
        const auto labels = cells();
        ASSERT_EQ(labels.size(), c.cells);
        EXPECT_EQ(labels.front(), c.first);
        EXPECT_EQ(labels.back(), c.last);
        std::vector<std::string> named;
        for (const auto& l : labels)
            if (l.find(' ') != std::string::npos) named.push_back(l);
        EXPECT_EQ(named, std::vector<std::string>(c.named.begin(), c.named.end()));
    }
}

TEST_F(Calendar, TodayIsCircledAndDaysWithEntriesCarryTheLogoNeighbouringCellsIncluded) {
    start(kNow);
    addEntry("exercise", "Walk", 2, utc(2026, 2, 24, 18));  // a leading cell, exercise only
    addEntry("snack", "Nuts", 1, utc(2026, 3, 10, 23, 59, 59));
    addEntry("snack", "Nuts", 1, utc(2026, 3, 12, 0, 0, 0));
    openCalendar();
    ASSERT_EQ(images("assets/circle.png").size(), 1u);
    const eng::Point circle = images("assets/circle.png")[0]->contentBounds().centre();
    const eng::Point five = texts("5")[0]->contentBounds().centre();
    EXPECT_LT(std::abs(circle.x - five.x), 10);
    EXPECT_LT(std::abs(circle.y - five.y), 10);
    const auto logos = images("assets/FGLogoLow.png");
    ASSERT_EQ(logos.size(), 3u);
    // One in each marked cell's column: Tuesday, Tuesday, Thursday.
    const double column = 320.0 / 7;
    EXPECT_EQ(static_cast<int>(logos[0]->contentBounds().centre().x / column), 1);
    EXPECT_EQ(static_cast<int>(logos[1]->contentBounds().centre().x / column), 1);
    EXPECT_EQ(static_cast<int>(logos[2]->contentBounds().centre().x / column), 3);
}

TEST_F(Calendar, ACellOfLastMonthOpensTheDiaryOnThatDayAtTheCurrentTimeOfDay) {
    start(kNow);
    addEntry("dinner", "Fish", 8, utc(2026, 2, 24, 21));
    openCalendar();
    tapCell("24");  // the first 24 is February's
    const int64_t returned = h().clock().epochSeconds();
    EXPECT_FALSE(h().engine().scenes().isOverlayShowing());
    EXPECT_EQ(app().sceneState.calendarDay, 24);
    EXPECT_EQ(app().sceneState.calendarMonth, 2);
    EXPECT_EQ(app().sceneState.calendarYear, 2026);
    EXPECT_EQ(title(), app().tr("Tue") + " 24/2");
    EXPECT_EQ(figures()[0], "20%");
    EXPECT_TRUE(h().showsText("Fish"));
    // The tab bar is back, and "+1" now logs on that day at the present time of day.
    EXPECT_TRUE(app().chrome.tabBar->isVisible());
    h().tap(50, 120);
    h().wait(700);
    h().tap(64, 264);
    h().wait(700);
    ASSERT_TRUE(app().sceneState.timeTravelDate.has_value());
    // The time of day of the return from the calendar, which lies between the start and now.
    EXPECT_GE(*app().sceneState.timeTravelDate, utc(2026, 2, 24, 10));
    EXPECT_LE(*app().sceneState.timeTravelDate, utc(2026, 2, 24, 10) + (returned - kNow));
}

TEST_F(Calendar, BackPicksTodayAndTheDeviceBackKeyKeepsTheShownDay) {
    start(kNow);
    // A day left by an earlier opening is not taken again.
    app().sceneState.calendarDay = 1;
    app().sceneState.calendarMonth = 1;
    app().sceneState.calendarYear = 2020;
    ASSERT_TRUE(h().tapText("-1 Day"));
    h().wait(400);
    ASSERT_EQ(title(), app().tr("Wed") + " 4/3");
    openCalendar();
    EXPECT_FALSE(app().chrome.tabBar->isVisible());
    h().run("key back\nwait 700\n");
    EXPECT_FALSE(h().engine().scenes().isOverlayShowing());
    EXPECT_EQ(h().scene(), "diaryView");
    EXPECT_EQ(title(), app().tr("Wed") + " 4/3");
    EXPECT_FALSE(app().sceneState.calendarDay.has_value());
    EXPECT_TRUE(app().chrome.tabBar->isVisible());

    openCalendar();
    ASSERT_TRUE(h().tapText("<<"));
    h().wait(50);
    ASSERT_TRUE(h().tapText(app().tr("Back")));
    h().wait(700);
    EXPECT_EQ(title(), app().tr("Thu") + " 5/3");
}

TEST_F(Calendar, TheFirstTimerHintSetsItsFlagSixSecondsLaterEvenWhenTheCalendarHasClosed) {
    start(kNow);
    app().settingsBox.set("bocataCalendar", false);
    openCalendar();
    const std::string hint = app().tr("First timer calendar");
    EXPECT_TRUE(h().showsText(hint));
    tapCell("3");  // closes the overlay at once
    EXPECT_FALSE(app().settings.flag("bocataCalendar", false));
    h().wait(6000);
    EXPECT_TRUE(app().settings.flag("bocataCalendar", false));
    EXPECT_EQ(h().scene(), "diaryView");

    // Once seen, and when the key is missing, no hint.
    openCalendar();
    EXPECT_FALSE(h().showsText(hint));
    h().run("key back\nwait 700\n");
    app().settingsBox.erase("bocataCalendar");
    openCalendar();
    EXPECT_FALSE(h().showsText(hint));

    // A month step removes the hint at once; the flag is still set by its timer.
    h().run("key back\nwait 700\n");
    app().settingsBox.set("bocataCalendar", false);
    openCalendar();
    ASSERT_TRUE(h().showsText(hint));
    ASSERT_TRUE(h().tapText(">>"));
    h().wait(50);
    EXPECT_FALSE(h().showsText(hint));
    h().wait(6000);
    EXPECT_TRUE(app().settings.flag("bocataCalendar", false));
}
