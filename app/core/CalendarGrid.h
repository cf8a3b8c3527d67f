#pragma once
#include <string_view>
#include <vector>

#include "app/core/LocalDate.h"

namespace fg {

// The calendar's month grid: weeks from Monday, the first and last week filled with days of
// the neighbouring months.
enum class CellPart { previousMonth, shownMonth, nextMonth };
enum class CellFill { neighbour, weekend, plain };

struct CalendarCell {
    LocalDate date;
    CellPart part;
    CellFill fill;
    int row;              // 1-based
    int column;           // 1 Monday ... 7 Sunday
    bool showsMonthName;  // the first cell of each part: the day, a blank and the short month name
};

struct CalendarGrid {
    int rows = 5;
    double rowHeight = 60;  // 60 with five rows, 50 with six: 300 points either way
    std::vector<CalendarCell> cells;
};

inline constexpr double kCalendarHeight = 300;

CalendarGrid calendarGrid(int year, int month);

struct YearMonth {
    int year;
    int month;
};
// "<<" and ">>": no bound, turning the year at January and December.
YearMonth previousMonth(YearMonth ym);
YearMonth nextMonth(YearMonth ym);

// "January" ... "December" and "jan" ... "dec".
std::string_view monthKey(int month);
std::string_view shortMonthKey(int month);

}  // namespace fg
