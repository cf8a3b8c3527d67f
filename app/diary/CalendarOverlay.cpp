#include "app/diary/CalendarOverlay.h"

#include <string>

#include "app/store/DbFunctions.h"
#include "app/store/Tables.h"
#include "app/ui/Chrome.h"
#include "app/ui/Patterns.h"
#include "engine/display/Image.h"
#include "engine/display/Line.h"
#include "engine/display/Rect.h"
#include "engine/display/Text.h"
#include "engine/widgets/Button.h"

namespace fg {

namespace {
constexpr double kHeaderTop = 70;
constexpr double kHeaderHeight = 47;
constexpr double kGridTop = kHeaderTop + kHeaderHeight;
constexpr double kColumnWidth = 320.0 / 7;
constexpr const char* kColumnKeys[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

eng::Color cellColour(CellFill fill) {
    switch (fill) {
        case CellFill::neighbour: return eng::Color::rgb255(97, 77, 170, 0.4 * 255);
        case CellFill::weekend: return eng::Color::rgb255(159, 194, 110, 0.4 * 255);
        case CellFill::plain: break;
    }
    return eng::Color::rgb(1, 1, 1, 0.4);
}

eng::Button& button(App& app, eng::Group& g, const std::string& label, double width, double height, double left,
                    double top, std::function<void()> action) {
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
}  // namespace

void CalendarOverlay::create(const eng::SceneParams&) {
    today_ = localDate(app_.engine.clock().epochSeconds());
    shown_ = {today_.year, today_.month};
    build();
    eng::Group* g = content_.get();
    // Shown while the flag is false; a missing key shows nothing.
    if (!g || app_.settings.flag("bocataCalendar", true)) return;
    HintOptions o;
    o.bubble = "assets/bocadillo.png";
    o.bubbleWidth = 250;
    o.bubbleHeight = 200;
    o.x = 175;
    o.y = 250;
    o.textKey = "First timer calendar";
    o.fontSize = 18;
    o.textWidth = 190;
    o.pulseScale = kPulseBig;
    o.displayMs = 6000;
    // Set 6 s after the first showing, even when the calendar has closed by then: the flag
    // goes to the settings box, never to an object of the overlay.
    o.onTimeUp = [&app = app_] {
        app.settings.set("bocataCalendar", true);
        (void)app.settings.save();
    };
    eng::Handle<eng::Group> hint = hintBubble(app_, *g, o);
    if (eng::Group* h = hint.get()) h->add<eng::Image>("assets/dedo.png", 178 * 0.6, 239 * 0.6).setPosition(-60, 120);
}

void CalendarOverlay::enter(const eng::SceneParams&) { showTabBar(app_, false); }

void CalendarOverlay::exit() { showTabBar(app_, true); }

void CalendarOverlay::build() {
    if (auto* old = content_.get()) old->removeSelf();
    eng::Group& g = view().add<eng::Group>();
    content_ = eng::handleOf(g);

    // Covers the screen so the diary does not show through.
    g.add<eng::Rect>(320, 480, eng::Color::rgb255(245, 245, 245)).setPosition(160, 240);

    button(app_, g, app_.tr("Back"), 75, 40, 10, 25, [this] {
        app_.playSound(2);
        pick(today_);
    });
    button(app_, g, "<<", 100, 50, 20, 480 - 55, [this] { stepMonth(false); });
    button(app_, g, ">>", 100, 50, 320 - 120, 480 - 55, [this] { stepMonth(true); });

    eng::Rect& header = g.add<eng::Rect>(320, kHeaderHeight, eng::Color::rgb(0, 0, 0, 0.4));
    header.setPosition(160, kHeaderTop + kHeaderHeight / 2);
    const eng::Color white = eng::Color::white();
    eng::Text& month = g.add<eng::Text>(app_.tr(monthKey(shown_.month)), "Bariol", 20, white);
    month.setAnchorFraction(0, 0.5);
    month.setPosition(10, kHeaderTop + 14);
    eng::Text& year = g.add<eng::Text>(std::to_string(shown_.year), "Bariol", 20, white);
    year.setAnchorFraction(1, 0.5);
    year.setPosition(310, kHeaderTop + 14);
    for (int c = 0; c < 7; ++c)
        g.add<eng::Text>(app_.tr(kColumnKeys[c]), "Bariol", 14, white)
            .setPosition(kColumnWidth * (c + 0.5), kHeaderTop + kHeaderHeight - 10);

    buildGrid(g);
}

void CalendarOverlay::buildGrid(eng::Group& g) {
    const CalendarGrid grid = calendarGrid(shown_.year, shown_.month);
    const int64_t now = app_.engine.clock().epochSeconds();
    for (const CalendarCell& cell : grid.cells) {
        const double left = kColumnWidth * (cell.column - 1);
        const double top = kGridTop + grid.rowHeight * (cell.row - 1);
        eng::Rect& fill = g.add<eng::Rect>(kColumnWidth, grid.rowHeight, cellColour(cell.fill));
        fill.setPosition(left + kColumnWidth / 2, top + grid.rowHeight / 2);
        fill.setHitTestable(true);
        fill.setTapListener([this, date = cell.date](const eng::TapEvent&) {
            pick(date);
            return true;
        });

        std::string label = std::to_string(cell.date.day);
        if (cell.showsMonthName) label += " " + app_.tr(shortMonthKey(cell.date.month));
        eng::Text& text = g.add<eng::Text>(label, "Bariol", 10, eng::Color::black());
        text.setAnchorFraction(0, 0);
        text.setPosition(left + 3, top + 2);

        if (cell.row > 1) g.add<eng::Line>(eng::Point{left, top}, eng::Point{left + kColumnWidth, top}, 1, eng::Color::black());
        if (cell.column > 1)
            g.add<eng::Line>(eng::Point{left, top}, eng::Point{left, top + grid.rowHeight}, 1, eng::Color::black());

        if (sameDate(cell.date, today_)) {
            eng::Image& circle = g.add<eng::Image>("assets/circle.png", 30, 30);
            circle.setScale(0.85, 0.85);
            circle.setPosition(left + 8, top + 8);
        }
        const int64_t at = atTimeOfDay(cell.date, now);
        for (std::string_view table : kMealTables) {
            if (!dbFunctions::existData(table, at, *app_.db)) continue;
            g.add<eng::Image>("assets/FGLogoLow.png", 30, 30)
                .setPosition(left + kColumnWidth / 2, top + grid.rowHeight - 18);
            break;
        }
    }
}

void CalendarOverlay::stepMonth(bool forward) {
    app_.playSound(6);
    shown_ = forward ? nextMonth(shown_) : previousMonth(shown_);
    build();
}

void CalendarOverlay::pick(const LocalDate& date) {
    SceneState& s = app_.sceneState;
    s.calendarDay = date.day;
    s.calendarMonth = date.month;
    s.calendarYear = date.year;
    app_.engine.scenes().hideOverlay(eng::OverlayHide::immediately);
}

}  // namespace fg
