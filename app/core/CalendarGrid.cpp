/*
 * Lays a month out as whole weeks from Monday. calendarGrid numbers the cells relative to the
 * shown month's first day, and that number alone tells which of three months a cell belongs to and
 * its date. The neighbouring months come from previousMonth and nextMonth, so January and December
 * need no special case in the grid.
 */
#include "app/core/CalendarGrid.h"

namespace fg {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr const char* kMonthKeys[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kShortMonthKeys[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                           "jul", "aug", "sep", "oct", "nov", "dec"};

}  // namespace

YearMonth previousMonth(YearMonth ym) {
    return ym.month == 1 ? YearMonth{ym.year - 1, 12} : YearMonth{ym.year, ym.month - 1};
}
YearMonth nextMonth(YearMonth ym) {
    return ym.month == 12 ? YearMonth{ym.year + 1, 1} : YearMonth{ym.year, ym.month + 1};
}

std::string_view monthKey(int month) {
    // Adding 12 keeps the index from going negative just below the range: month 0 gives December,
    // and 13 wraps to January.
    return kMonthKeys[(month - 1 + 12) % 12];
}
std::string_view shortMonthKey(int month) {
    return kShortMonthKeys[(month - 1 + 12) % 12];
}

CalendarGrid calendarGrid(int year, int month) {
    CalendarGrid grid;
    int first = mondayColumn(weekdayOf(year, month, 1));
    int days = monthLength(year, month);
    // The month needs first - 1 + days cells, and five rows hold 35. Thirty-one days from a Friday
    // (column 5) fit exactly; from a Saturday the sum is 37 and a sixth row is added.
    grid.rows = days + first > 36 ? 6 : 5;
    grid.rowHeight = kCalendarHeight / grid.rows;

    YearMonth prev = previousMonth({year, month}), next = nextMonth({year, month});
    int prevLength = monthLength(prev.year, prev.month);
    int total = grid.rows * kDaysPerWeek;
    for (int i = 0; i < total; ++i) {
        CalendarCell c{};
        c.row = i / kDaysPerWeek + 1;
        c.column = i % kDaysPerWeek + 1;
        int dayIndex = i - (first - 1) + 1;  // the day of the shown month this cell would be
        if (dayIndex < 1) {
            // Day 0 is the previous month's last day. With the 1st on a Wednesday and 30 days
            // before it, the first cell has dayIndex -1 and shows the 29th.
            c.date = makeDate(prev.year, prev.month, prevLength + dayIndex);
            c.part = CellPart::previousMonth;
            c.showsMonthName = i == 0;
        } else if (dayIndex <= days) {
            c.date = makeDate(year, month, dayIndex);
            c.part = CellPart::shownMonth;
            c.showsMonthName = dayIndex == 1;
        } else {
            c.date = makeDate(next.year, next.month, dayIndex - days);
            c.part = CellPart::nextMonth;
            c.showsMonthName = dayIndex == days + 1;
        }
        // The part is tested before the column, so a neighbouring month's Saturday is filled as
        // neighbour, not weekend.
        if (c.part != CellPart::shownMonth)
            c.fill = CellFill::neighbour;
        else
            c.fill = c.column >= 6 ? CellFill::weekend : CellFill::plain;
        grid.cells.push_back(c);
    }
    return grid;
}

}  // namespace fg
