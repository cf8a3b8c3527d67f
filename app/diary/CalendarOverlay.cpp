#include "app/diary/CalendarOverlay.h"

#include <set>
#include <string>
#include <vector>

#include "app/store/DbFunctions.h"
#include "app/store/Tables.h"
#include "app/ui/Chrome.h"
#include "app/ui/MonthGrid.h"
#include "app/ui/Patterns.h"
#include "engine/display/Image.h"
#include "engine/display/Line.h"
#include "engine/display/Rect.h"
#include "engine/display/Text.h"
#include "engine/widgets/Button.h"

namespace fg {

namespace {}  // namespace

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
    o.onTimeUp = [&app = app_] { markHintShown(app, "bocataCalendar"); };
    eng::Handle<eng::Group> hint = hintBubble(app_, *g, o);
    if (eng::Group* h = hint.get())
        h->add<eng::Image>("assets/dedo.png", 178 * 0.6, 239 * 0.6).setPosition(-60, 120);
}

void CalendarOverlay::enter(const eng::SceneParams&) {
    showTabBar(app_, false);
}

void CalendarOverlay::exit() {
    showTabBar(app_, true);
}

void CalendarOverlay::build() {
    if (auto* old = content_.get()) old->removeSelf();
    eng::Group& g = view().add<eng::Group>();
    content_ = eng::handleOf(g);

    // Covers the screen so the diary does not show through.
    g.add<eng::Rect>(320, 480, eng::Color::rgb255(245, 245, 245)).setPosition(160, 240);

    monthGridButton(app_, g, app_.tr("Back"), 75, 40, 10, 25, [this] {
        app_.playSound(2);
        pick(today_);
    });
    monthGridButton(app_, g, "<<", 100, 50, 20, 480 - 55, [this] { stepMonth(false); });
    monthGridButton(app_, g, ">>", 100, 50, 320 - 120, 480 - 55, [this] { stepMonth(true); });

    // The month grid the report draws too; the day marks come from one read per table.
    const auto [first, last] = monthGridDays(shown_);
    const std::vector<int64_t> marked = dbFunctions::daysWithEntries(first, last, *app_.db);
    MonthGridOptions o;
    o.shown = shown_;
    o.today = today_;
    o.marked = std::set<int64_t>(marked.begin(), marked.end());
    o.onTap = [this](const CalendarCell& cell, eng::Rect&) { pick(cell.date); };
    drawMonthGrid(app_, g, o);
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
