/*
 * Draws one month as a table of coloured day cells under a header band, and makes the text buttons
 * used around it. monthGridDays and drawMonthGrid both take their cells from calendarGrid, so a
 * caller can look up entries for exactly the days that will be shown and hand them back as
 * `marked`. Nodes are added cell by cell, and within a cell from the fill up to the logo, so the
 * order of the calls decides what lies on top.
 */
#include "app/ui/MonthGrid.h"

#include <string>

#include "engine/display/Image.h"
#include "engine/display/Line.h"
#include "engine/display/Text.h"

namespace fg {

namespace {
constexpr const char* kColumnKeys[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
}  // namespace

eng::Color monthCellColour(CellFill fill) {
    switch (fill) {
        case CellFill::neighbour:
            // The alpha is on the same scale as the channels here, 0.4 * 255 = 102; the plain fill
            // below passes 0.4 as it is.
            return eng::Color::rgb255(97, 77, 170, 0.4 * 255);
        case CellFill::weekend:
            return eng::Color::rgb255(159, 194, 110, 0.4 * 255);
        case CellFill::plain:
            break;
    }
    return eng::Color::rgb(1, 1, 1, 0.4);
}

std::pair<int64_t, int64_t> monthGridDays(YearMonth shown) {
    const CalendarGrid grid = calendarGrid(shown.year, shown.month);
    return {dayNumber(grid.cells.front().date), dayNumber(grid.cells.back().date)};
}

void drawMonthGrid(App& app, eng::Group& g, const MonthGridOptions& o) {
    eng::Rect& header = g.add<eng::Rect>(320, kMonthHeaderHeight, eng::Color::rgb(0, 0, 0, 0.4));
    header.setPosition(160, kMonthHeaderTop + kMonthHeaderHeight / 2);
    const eng::Color white = eng::Color::white();
    eng::Text& month = g.add<eng::Text>(app.tr(monthKey(o.shown.month)), "Bariol", 20, white);
    month.setAnchorFraction(0, 0.5);
    month.setPosition(10, kMonthHeaderTop + 14);
    eng::Text& year = g.add<eng::Text>(std::to_string(o.shown.year), "Bariol", 20, white);
    year.setAnchorFraction(1, 0.5);
    year.setPosition(310, kMonthHeaderTop + 14);
    // Names stand at the middle of their columns: c = 0 at about 22.9, c = 6 at about 297.1.
    for (int c = 0; c < 7; ++c)
        g.add<eng::Text>(app.tr(kColumnKeys[c]), "Bariol", 14, white)
            .setPosition(kMonthColumnWidth * (c + 0.5), kMonthHeaderTop + kMonthHeaderHeight - 10);

    const CalendarGrid grid = calendarGrid(o.shown.year, o.shown.month);
    for (const CalendarCell& cell : grid.cells) {
        // Cell rows and columns count from 1, so column 3 starts at 2 * 320 / 7, about 91.4.
        const double left = kMonthColumnWidth * (cell.column - 1);
        const double top = kMonthGridTop + grid.rowHeight * (cell.row - 1);
        std::optional<eng::Color> colour = o.fillOf ? o.fillOf(cell) : std::nullopt;
        eng::Rect& fill =
            g.add<eng::Rect>(kMonthColumnWidth, grid.rowHeight, colour.value_or(monthCellColour(cell.fill)));
        fill.setPosition(left + kMonthColumnWidth / 2, top + grid.rowHeight / 2);
        if (o.onTap) {
            fill.setHitTestable(true);
            // The cell is copied because the grid is gone once drawing ends. The rectangle is held
            // by handle, so a tap that finds it removed does not run onTap.
            fill.setTapListener([onTap = o.onTap, cell,
                                 rect = eng::Handle<eng::Rect>(fill.handle().life())](const eng::TapEvent&) {
                if (eng::Rect* r = rect.get()) onTap(cell, *r);
                return true;
            });
        }

        std::string label = std::to_string(cell.date.day);
        if (cell.showsMonthName) label += " " + app.tr(shortMonthKey(cell.date.month));
        eng::Text& text = g.add<eng::Text>(label, "Bariol", 10, eng::Color::black());
        text.setAnchorFraction(0, 0);
        text.setPosition(left + 3, top + 2);

        // Cells draw only their top and left lines, and not on the first row or column: each inner
        // border is drawn once and the outer edge stays bare.
        if (cell.row > 1)
            g.add<eng::Line>(eng::Point{left, top}, eng::Point{left + kMonthColumnWidth, top}, 1,
                             eng::Color::black());
        if (cell.column > 1)
            g.add<eng::Line>(eng::Point{left, top}, eng::Point{left, top + grid.rowHeight}, 1,
                             eng::Color::black());

        if (sameDate(cell.date, o.today)) {
            eng::Image& circle = g.add<eng::Image>("assets/circle.png", 30, 30);
            circle.setScale(0.85, 0.85);
            circle.setPosition(left + 8, top + 8);
        }
        // The test is by day number, so a marked day of a neighbouring month shows the logo too.
        if (o.marked.count(dayNumber(cell.date)))
            g.add<eng::Image>("assets/FGLogoLow.png", 30, 30)
                .setPosition(left + kMonthColumnWidth / 2, top + grid.rowHeight - 18);
    }
}

eng::Button& monthGridButton(App& app, eng::Group& g, const std::string& label, double width, double height,
                             double left, double top, std::function<void()> action) {
    eng::ButtonOptions o;
    o.label = label;
    o.font = "Bariol";
    o.fontSize = 22;
    o.width = width;
    o.height = height;
    o.onRelease = [action = std::move(action)](eng::Button&) { action(); };
    eng::Button& b = g.add<eng::Button>(app.widgets, o);
    b.setPosition(left + width / 2, top + height / 2);
    return b;
}

}  // namespace fg
