#pragma once
#include <functional>
#include <set>
#include <string>

#include "app/core/App.h"
#include "app/core/CalendarGrid.h"
#include "engine/display/Group.h"
#include "engine/display/Rect.h"
#include "engine/widgets/Button.h"

namespace fg {

// Where the month grid lies: the header band from 70 points down, 47 high, the 300-point grid
// right under it, seven equal columns.
inline constexpr double kMonthHeaderTop = 70;
inline constexpr double kMonthHeaderHeight = 47;
inline constexpr double kMonthGridTop = kMonthHeaderTop + kMonthHeaderHeight;
inline constexpr double kMonthColumnWidth = 320.0 / 7;

// The cell fills at the grid's alpha of 0.4.
eng::Color monthCellColour(CellFill fill);

struct MonthGridOptions {
    YearMonth shown{1970, 1};
    LocalDate today;
    // The days (day numbers) that hold an entry: they show the logo.
    std::set<int64_t> marked;
    // A cell's fill in place of its own, when given and it answers one.
    std::function<std::optional<eng::Color>(const CalendarCell&)> fillOf;
    // A tap on a cell; the cell's fill rectangle is handed over so it can be recoloured.
    std::function<void(const CalendarCell&, eng::Rect& fill)> onTap;
};

// Draws the header band (month, year, weekday names) and the cells of one month into `g`:
// fills, day labels (the first of each part with its short month name), the lines, today's
// circle and the logo on marked days.
void drawMonthGrid(App& app, eng::Group& g, const MonthGridOptions& options);

// The day numbers the grid of `shown` covers, first and last cell included.
std::pair<int64_t, int64_t> monthGridDays(YearMonth shown);

// A text button of the month-grid overlays (Back, "<<", ">>"), placed by its top-left corner;
// `action` runs on release.
eng::Button& monthGridButton(App& app, eng::Group& g, const std::string& label, double width, double height,
                             double left, double top, std::function<void()> action);

}  // namespace fg
