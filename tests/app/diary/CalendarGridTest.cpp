#include "app/core/CalendarGrid.h"

#include <gtest/gtest.h>

namespace fg {
namespace {

struct Expect {
    int year, month;
    int rows;
    double rowHeight;
    int leading;       // cells of the previous month
    int firstLeadDay;  // the day the first leading cell shows (0: none)
    int trailing;      // cells of the next month
};

TEST(CalendarGrid, monthsOfFiveAndSixRows) {
    const Expect cases[] = {
        {2026, 3, 6, 50, 6, 23, 5},  // 1 March 2026 is a Sunday, after a 28-day February
        {2026, 5, 5, 60, 4, 27, 0},  // 1 May 2026 is a Friday: no trailing cells
        {2027, 2, 5, 60, 0, 0, 7},   // a 28-day February from a Monday: the fifth row is March
        {2026, 2, 5, 60, 6, 26, 1},  {2026, 8, 6, 50, 5, 27, 6},  // 1 August 2026 is a Saturday, 31 days
        {2026, 11, 6, 50, 6, 26, 6},  // 1 November 2026 is a Sunday, 30 days: 37 cells
        {2027, 1, 5, 60, 4, 28, 0},   // from December of the year before
    };
    for (const auto& c : cases) {
        auto g = calendarGrid(c.year, c.month);
        EXPECT_EQ(g.rows, c.rows) << c.year << "-" << c.month;
        EXPECT_DOUBLE_EQ(g.rowHeight, c.rowHeight);
        ASSERT_EQ(g.cells.size(), static_cast<size_t>(c.rows * 7));
        int leading = 0, trailing = 0, shown = 0;
        for (const auto& cell : g.cells) {
            leading += cell.part == CellPart::previousMonth;
            trailing += cell.part == CellPart::nextMonth;
            shown += cell.part == CellPart::shownMonth;
        }
        EXPECT_EQ(leading, c.leading) << c.year << "-" << c.month;
        EXPECT_EQ(trailing, c.trailing) << c.year << "-" << c.month;
        EXPECT_EQ(shown, monthLength(c.year, c.month));
        if (c.leading) {
            EXPECT_EQ(g.cells[0].date.day, c.firstLeadDay);
        }
        // Every cell is the day after the one before it, and Monday-first.
        for (size_t i = 0; i < g.cells.size(); ++i) {
            EXPECT_EQ(mondayColumn(g.cells[i].date.weekday), g.cells[i].column);
            if (i) {
                EXPECT_EQ(dayNumber(g.cells[i].date), dayNumber(g.cells[i - 1].date) + 1);
            }
        }
    }
}

TEST(CalendarGrid, march2026CellByCell) {
    auto g = calendarGrid(2026, 3);
    const auto& first = g.cells[0];
    EXPECT_EQ(first.part, CellPart::previousMonth);
    EXPECT_TRUE((first.date.day == 23 && first.date.month == 2 && first.date.year == 2026));
    EXPECT_TRUE(first.showsMonthName);
    EXPECT_FALSE(g.cells[1].showsMonthName);
    const auto& firstOfMarch = g.cells[6];
    EXPECT_EQ(firstOfMarch.date.day, 1);
    EXPECT_EQ(firstOfMarch.column, 7);
    EXPECT_TRUE(firstOfMarch.showsMonthName);
    EXPECT_EQ(firstOfMarch.fill, CellFill::weekend);
    EXPECT_EQ(g.cells[7].fill, CellFill::plain);  // Monday 2 March
    EXPECT_EQ(g.cells[0].fill, CellFill::neighbour);
    const auto& firstOfApril = g.cells[37];
    EXPECT_EQ(firstOfApril.part, CellPart::nextMonth);
    EXPECT_TRUE((firstOfApril.date.day == 1 && firstOfApril.date.month == 4));
    EXPECT_TRUE(firstOfApril.showsMonthName);
    EXPECT_EQ(g.cells[41].fill, CellFill::neighbour);  // a trailing Sunday stays purple
    EXPECT_EQ(shortMonthKey(first.date.month), "feb");
    EXPECT_EQ(monthKey(3), "March");
}

TEST(CalendarGrid, monthStepsTurnTheYear) {
    auto back = previousMonth({2026, 1});
    EXPECT_EQ(back.year, 2025);
    EXPECT_EQ(back.month, 12);
    auto on = nextMonth({2026, 12});
    EXPECT_EQ(on.year, 2027);
    EXPECT_EQ(on.month, 1);
    auto mid = nextMonth({2026, 5});
    EXPECT_EQ(mid.month, 6);
    struct Leap {
        int year;
        int febDays;
    };
    for (auto c : {Leap{2024, 29}, {2000, 29}, {1900, 28}, {2026, 28}}) {
        int shown = 0;
        for (const auto& cell : calendarGrid(c.year, 2).cells) shown += cell.part == CellPart::shownMonth;
        EXPECT_EQ(shown, c.febDays) << c.year;
    }
}

}  // namespace
}  // namespace fg
