#include "app/diary/DiaryView.h"

#include <algorithm>
#include <functional>

#include "app/core/DayFigures.h"
#include "app/diary/DayTitle.h"
#include "app/diary/DiaryListing.h"
#include "app/diary/EnterFoodAnotherDay.h"
#include "app/store/DbFunctions.h"
#include "app/store/Tables.h"
#include "app/ui/Chrome.h"
#include "app/ui/Patterns.h"
#include "app/ui/TitleSlide.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"

namespace fg {

namespace {
constexpr double kListingTop = 115;
// The mask, centred on the listing, shows it from 94 points (the band above the listing's top
// edge) down to the top of the tab bar, so the last row can rest in full sight above the bar.
constexpr double kShownTop = 94, kTabBarTop = 480 - eng::TabBar::kHeight;
constexpr double kListingHeight = kTabBarTop + kShownTop - 2 * kListingTop;
constexpr double kListingContentHeight = 1024;
// The figures: each caption and value keeps to its half of the band, clear of the other.
constexpr double kFigureWidth = 100;
constexpr double kCaptionMinSize = 14, kValueMinSize = 20;
// The "+1" button and the figures band sit on one line above the first heading.
constexpr double kTopLineY = -25;

// Rows further than this above or below the view are drawn when they come this near, not before:
// a long day costs its first frame no more than a short one. A screen's height either way covers
// anything that can show, past the tab bar included.
constexpr double kRowsDrawnAhead = 480;

// The listing: its owner hears where the content is about to show, before it shows there.
class Listing : public eng::ScrollView {
  public:
    using eng::ScrollView::ScrollView;
    std::function<void(double from, double to)> onWillShow;

  protected:
    void willShowOffsets(double from, double to) override {
        if (onWillShow) onWillShow(from, to);
    }
};

eng::Button& dayButton(App& app, eng::Group& view, const char* key, double x, std::function<void()> action) {
    eng::ButtonOptions o;
    o.label = app.tr(key);
    o.font = "Bariol";
    o.fontSize = 18;
    o.width = 80;
    o.height = 40;
    o.onRelease = [action = std::move(action)](eng::Button&) { action(); };
    eng::Button& b = view.add<eng::Button>(app.widgets, o);
    b.setPosition(x, kTitleBarCentreY);
    b.setVisible(false);
    return b;
}
}  // namespace

void DiaryView::create(const eng::SceneParams&) {
    eng::Rect& area = view().add<eng::Rect>(100, 80, eng::Color::clear());
    area.setPosition(160, 40);
    area.setHitTestable(true);
    area.setTapListener([this](const eng::TapEvent&) {
        if (dateAreaTakesTaps_) openCalendar();
        return true;
    });
    dateArea_ = eng::handleOf(area);

    dayBack_ = eng::handleOf(dayButton(app_, view(), "-1 Day", 50, [this] { stepDay(-1); }));
    dayOn_ = eng::handleOf(dayButton(app_, view(), "+1 Day", 270, [this] { stepDay(1); }));

    eng::ScrollViewOptions o;
    o.left = 0;
    o.top = kListingTop;
    o.width = 320;
    o.height = kListingHeight;
    o.scrollHeight = kListingContentHeight;
    o.topPadding = 30;
    // The content's own extent wins over the 1024 points when it is taller, so the last row of a
    // long day can still be scrolled into view and deleted.
    o.bottomPadding = 50;
    o.maskFile = "assets/mask-320x356.png";
    o.listener = [this](const eng::ScrollEvent& e) {
        // Pulling down past the top flips the delete mode; nothing else does.
        if (e.limitReached && e.direction == eng::ScrollEvent::Direction::down) {
            module_.deleteStuff = !module_.deleteStuff;
            redraw();
        }
    };
    Listing& listing = view().add<Listing>(app_.widgets, o);
    listing.onWillShow = [this](double from, double to) { drawRowsNear(from, to); };
    listing_ = eng::handleOf<eng::ScrollView>(listing);

    eng::Image& band = listing.insert<eng::Image>("assets/fondoVerdeLogoReves.png", 240, 70);
    band.setPosition(320 - 120, kTopLineY);

    IconButtonOptions plus;
    plus.image = "assets/blankBtn.png";
    plus.pressedImage = "assets/blankBtnDown.png";
    plus.width = plus.height = 60;
    plus.box = boxes::plusOne;
    plus.sound = 1;
    plus.onRelease = [this] { plusOne(); };
    iconButton(app_, listing.content(), 50, kTopLineY, plus);
    listing.insert<eng::Text>("+1", "Bariol-Bold", 26, eng::Color::rgb255(97, 77, 170))
        .setPosition(50, kTopLineY);
}

void DiaryView::willEnter(const eng::SceneParams&) {
    showTabBar(app_, true);
    selectTab(app_, Tab::diary);
    showBackButton(app_, false);
    if (auto* b = dayBack_.get()) b->setVisible(true);
    if (auto* b = dayOn_.get()) b->setVisible(true);
}

void DiaryView::enter(const eng::SceneParams&) {
    showHint();
    slideTitle(app_, true, 300);
    const SceneState& s = app_.sceneState;
    if (s.usedTimeMachine.value_or(false) && s.timeTravelDate)
        shownTime_ = *s.timeTravelDate;
    else
        shownTime_ = app_.engine.clock().epochSeconds();
    showDay();
}

void DiaryView::exit() {
    if (auto* a = dateArea_.get()) a->removeSelf();
    setTitle(app_, "");
    slideTitle(app_, false, 0);
    if (auto* g = printGrp_.get()) g->removeSelf();
    app_.cancelAllTimers();
    app_.cancelAllTransitions();
    app_.sceneState.usedTimeMachine = false;
}

void DiaryView::overlayBegan(const std::string&) {
    dateAreaTakesTaps_ = false;
    showTabBar(app_, false);
}

void DiaryView::overlayEnded(const std::string&) {
    dateAreaTakesTaps_ = true;
    dropTitleIn(app_);
    SceneState& s = app_.sceneState;
    // Only a day stored by this opening is taken: the keys were cleared before it opened.
    if (s.calendarDay && s.calendarMonth && s.calendarYear)
        shownTime_ = atTimeOfDay(makeDate(*s.calendarYear, *s.calendarMonth, *s.calendarDay),
                                 app_.engine.clock().epochSeconds());
    showDay();
    showTabBar(app_, true);
}

void DiaryView::stepDay(int days) {
    app_.playSound(2);
    dropTitleIn(app_);
    shownTime_ = addLocalDays(shownTime_, days);
    showDay();
}

void DiaryView::showDay() {
    setTitle(app_, dayLabel(app_, localDate(shownTime_)));
    redraw();
}

void DiaryView::redraw() {
    eng::ScrollView* listing = listing_.get();
    if (!listing) return;
    if (auto* old = printGrp_.get()) old->removeSelf();
    // The old day's rows are gone with their group; none is drawn into the new one.
    rows_.clear();
    rowDrawn_.clear();
    rowHeadings_.clear();
    eng::Group& g = listing->insert<eng::Group>();
    printGrp_ = eng::handleOf(g);
    listing->scrollToPosition(0, 0);
    double cursor = 1;

    Db& db = *app_.db;
    const double budget = app_.sceneState.userFGS;
    const TableDays days = dbFunctions::weekTable(shownTime_, db);
    app_.sceneState.tableDays = days;
    const double week = weekAccumulation(days, localDate(shownTime_).weekday, budget);
    const DaySums sums = dbFunctions::daySums(shownTime_, db);

    const eng::Color white = eng::Color::white();
    auto figure = [&](double x, const char* key, const std::string& value) {
        eng::Text& caption = g.add<eng::Text>(app_.tr(key), "Bariol", 20, white);
        caption.setMinSize(kCaptionMinSize);
        caption.setMaxWidth(kFigureWidth);
        caption.setPosition(x, kTopLineY - 7);
        eng::Text& figureText = g.add<eng::Text>(value, "Bariol", 32, white);
        figureText.setMinSize(kValueMinSize);
        figureText.setMaxWidth(kFigureWidth);
        figureText.setPosition(x, kTopLineY + 20);
    };
    figure(145, "Total diary", shareText(sums.net(), budget));
    figure(262, "Accumulated this week", weekAccumulationText(week, budget));

    size_t headings = 0;
    for (std::string_view table : kMealTables) {
        drawDayHeading(app_, g, table, dbFunctions::dailyTable(table, shownTime_, db), cursor, rows_);
        rowHeadings_.resize(rows_.size(), ++headings);
    }
    rowDrawn_.assign(rows_.size(), false);
    rowsDeleteMode_ = module_.deleteStuff;
    // The last row now, wherever it lies: the content ends where it does, so the listing scrolls
    // exactly as far as with every row drawn.
    if (!rows_.empty()) drawRow(rows_.size() - 1);
    drawRowsNear(listing->contentY(), 0);
}

void DiaryView::drawRow(size_t i) {
    eng::Group* g = printGrp_.get();
    if (!g || i >= rows_.size() || rowDrawn_[i]) return;
    // In the stacking order of the rows down the page, as if every row above it were drawn: the
    // two figures (caption and value each), the headings above it, the rows above it drawn so far.
    size_t index = 4 + rowHeadings_[i];
    for (size_t k = 0; k < i; ++k)
        if (rowDrawn_[k]) index += kObjectsPerListingRow;
    drawDayRow(app_, *g, index, rows_[i], rowsDeleteMode_);
    rowDrawn_[i] = true;
}

void DiaryView::drawRowsNear(double from, double to) {
    // Content offsets: 0 at the top, negative as the page is scrolled down.
    eng::ScrollView* listing = listing_.get();
    if (!listing) return;
    const double top = -std::max(from, to) - kRowsDrawnAhead;
    const double bottom = -std::min(from, to) + listing->viewHeight() + kRowsDrawnAhead;
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].y >= top && rows_[i].y <= bottom) drawRow(i);
}

void DiaryView::openCalendar() {
    SceneState& s = app_.sceneState;
    s.calendarDay.reset();
    s.calendarMonth.reset();
    s.calendarYear.reset();
    app_.engine.scenes().showOverlay("calendar");
}

void DiaryView::plusOne() {
    app_.gotoScene(kEnterFoodAnotherDay, eng::SceneEffect::slideLeft, 400,
                   {.var1 = shownTime_, .var2 = localDate(shownTime_)});
}

void DiaryView::showHint() {
    bool show;
    if (!app_.settingsBox.has("dedoDiario")) {
        show = true;
        markHintShown(app_, "dedoDiario");
    } else {
        show = app_.chance() > 75;
    }
    if (!show) return;
    const bool tapHint = app_.chance() > 50;
    HintOptions o;
    o.bubble = "assets/bocadillo.png";
    o.bubbleWidth = 250;
    o.bubbleHeight = 200;
    o.x = 150;
    o.y = 230;
    o.fontSize = 18;
    o.textWidth = 190;
    o.textKey = tapHint ? "Tap on the date to choose day." : "Swipe down to activate";
    o.displayMs = 3000;
    eng::Handle<eng::Group> hint = hintBubble(app_, view(), o);
    eng::Group* g = hint.get();
    if (!g) return;
    if (tapHint) {
        // Points up at the date from below the bubble's tail.
        // Tilted before it joins, so that its picture is made ahead for where it shows.
        g->addSetUp<eng::Image>(
            [](eng::Image& finger) {
                finger.setPosition(40, -150 + 239 * 0.3);
                finger.setRotation(-30);
            },
            "assets/dedo.png", 178 * 0.6, 239 * 0.6);
    } else {
        eng::Image& finger = g->add<eng::Image>("assets/dedoScroll.png", 153 * 0.6, 239 * 0.6);
        finger.setPosition(90, 40);
        app_.engine.transitionTo(finger, {.time = 1000, .y = 140.0});
    }
}

}  // namespace fg
