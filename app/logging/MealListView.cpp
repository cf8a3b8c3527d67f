/*
 * Builds the list screen that the five periods share, driven by a table with one row per period.
 * Creation lays down only the bar and the New button; entering adds the records, the heading, the
 * ribbon with today's figures and the hints, so the figures are those of the moment of arrival.
 * New leads to the exercise entry or the food screen, and a food's meal travels there through the
 * app's scene state. Leaving stops the running transitions and hides the back button.
 */
#include "app/logging/MealListView.h"

#include "app/core/DayFigures.h"
#include "app/logging/TodayFigures.h"
#include "app/ui/Chrome.h"
#include "app/ui/ListHeader.h"
#include "app/ui/Patterns.h"
#include "app/ui/Routes.h"
#include "app/ui/ShowRecords.h"
#include "app/ui/TitleSlide.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "engine/widgets/Button.h"

namespace fg {

namespace {

// Rows are found by position, so they must stay in the order of the period numbers, which count
// from 1, with one row for each period.
constexpr MealListSpec kSpecs[] = {
    {MealPeriod::breakfast, "Or select one", "Enter a new", 7, "Enter a new", 7, "Used", ListHint::breakfast},
    {MealPeriod::lunch, "Or select one fem", "Enter a new FEM", 9, "Enter a new", 12, "Used",
     ListHint::lunch},
    {MealPeriod::dinner, "Or select one fem", "Enter a new FEM", 12, "Enter a new", 12, "Used",
     ListHint::none},
    {MealPeriod::snack, "Or select one", "Enter a new", 12, "Enter a new", 7, "Used", ListHint::none},
    {MealPeriod::exercise, "Or select one", "Enter a new", 9, "Enter a new", 9, "Added with exercise",
     ListHint::none},
};

constexpr int64_t kNewSlideMs = 400;
constexpr int64_t kRibbonMs = 300;
constexpr double kRibbonStartX = 400, kRibbonEndX = 215;
// The value groups' places on the ribbon, relative to its centre (they end at 187 and 270).
constexpr double kLeftGroupDx = 187 - kRibbonEndX, kRightGroupDx = 270 - kRibbonEndX;
// Percentages, tested as a draw above 100 minus the value: 30 needs a draw above 70, 20 a draw
// above 80.
constexpr int kBreakfastSwipeChance = 30, kLunchSwipeChance = 20;
constexpr int64_t kSwipeFingerMs = 3000;

// Each group keeps to its own width, so the two never run into each other.
constexpr double kGroupWidth = 76;
// The group centres lie 270 - 187 = 83 points apart, so two widths of 76 leave 7 points between
// them. A long label may shrink from 16 to 12 and a long value from 30 to 18 to keep within that
// width.
constexpr double kGroupLabelMinSize = 12, kGroupValueMinSize = 18;

// A label above a value, in white.
void valueGroup(eng::Group& parent, double dx, const std::string& label, const std::string& value) {
    eng::Group& g = parent.add<eng::Group>();
    g.setX(dx);
    eng::Text& l = g.add<eng::Text>(label, "Bariol", 16, eng::Color::white());
    l.setMinSize(kGroupLabelMinSize);
    l.setMaxWidth(kGroupWidth);
    l.setY(-14);
    eng::Text& v = g.add<eng::Text>(value, "Bariol-Light", 30, eng::Color::white());
    v.setMinSize(kGroupValueMinSize);
    v.setMaxWidth(kGroupWidth);
    v.setY(8);
}

}  // namespace

const MealListSpec& mealListSpec(MealPeriod period) {
    return kSpecs[periodNumber(period) - 1];
}

// The blanks push the period's name to the right on the second line, so each count belongs to its
// heading key and the two change together. For lunch the default pair is "Enter a new FEM" with 9
// blanks, the French one "Enter a new" with 12. An unset language reads as empty and takes the
// default pair.
std::string mealListHeading(const App& app, const MealListSpec& design) {
    const bool french = app.settings.text("userDefinedLanguage", "") == "fr";
    const char* key = french ? design.frenchHeadingKey : design.headingKey;
    const int blanks = french ? design.frenchBlanks : design.blanks;
    return app.tr(key) + "\n" + std::string(static_cast<size_t>(blanks), ' ') +
           app.tr(periodName(design.period));
}

void MealListView::create(const eng::SceneParams&) {
    eng::Group& v = view();
    // The bar that heads the recent list, behind everything else.
    addListBar(v, app_.tr(spec_.barKey));
    addListNewButton(app_, v, [this] { onNew(); });
}

void MealListView::onNew() {
    if (spec_.period == MealPeriod::exercise) {
        // The exercise entry keeps `lastMealTime` as it is.
        app_.gotoScene(kEnterNewExercise, eng::SceneEffect::none, eng::kDefaultTransitionMs,
                       {.var2 = "iEnterNewExercise", .var3 = "exercise"});
        return;
    }
    // Set before the scene change, so the meal is already in place when the next scene starts.
    app_.sceneState.lastMealTime = std::string(periodName(spec_.period));
    app_.gotoScene("enterNewFood", eng::SceneEffect::slideLeft, kNewSlideMs);
}

void MealListView::enter(const eng::SceneParams&) {
    const std::string period(periodName(spec_.period));
    // The period's name selects both the records to show and, through its box key, the recent
    // list, so it must be the exact name that entries are stored under.
    showRecords(app_, view(), period, recentBoxKey(period));

    showTabBar(app_, false);
    showBackButton(app_, true);
    // The handle may be empty, so the button is raised only when it exists.
    if (auto* back = app_.sceneState.backButton.get()) back->toFront();
    slideTitle(app_, false, 300);

    eng::Text& heading = view().add<eng::Text>(mealListHeading(app_, spec_), "Bariol-Light", 20, 250, 100,
                                               eng::TextAlign::left, eng::Color::black());
    heading.setAnchorFraction(0, 0);
    heading.setPosition(10, 90);

    buildRibbon();
    // Passes the vertical centre of the New button, from which the first-timer bubble takes its
    // height.
    showHints(kListNewTop + kListNewHeight / 2);
    app_.sceneState.usedTimeMachine = false;
}

// Starts the ribbon at x 400 and slides it to 215; the groups are its children, placed relative to
// its centre, and so travel with it.
void MealListView::buildRibbon() {
    eng::Group& ribbon = view().add<eng::Group>();
    ribbon.setPosition(kRibbonStartX, 45);
    ribbon.add<eng::Image>("assets/ribbonLila.png", 240, 75);
    const double budget = app_.sceneState.userFGS;
    const DaySums sums = todaySums(app_);
    const bool exercise = spec_.period == MealPeriod::exercise;
    // Snack is the fallback of this chain, so a further period would show the snack sum until it
    // gets a branch of its own.
    const double own = exercise                                ? sums.exercise
                       : spec_.period == MealPeriod::breakfast ? sums.breakfast
                       : spec_.period == MealPeriod::lunch     ? sums.lunch
                       : spec_.period == MealPeriod::dinner    ? sums.dinner
                                                               : sums.snack;
    // Exercise gets a plus sign because it adds to the day's budget, where the meals use it up.
    valueGroup(ribbon, kLeftGroupDx, app_.tr(spec_.leftLabelKey),
               shareText(own, budget, exercise ? "+" : ""));
    valueGroup(ribbon, kRightGroupDx, app_.tr("FGS left today"), leftPercentText(sums.net(), budget));
    app_.stashedTransition(ribbon, {.time = kRibbonMs, .easing = eng::Easing::inOutQuad, .x = kRibbonEndX});
}

// At most one of the two hints appears: the swipe hint is considered on breakfast only once the
// first-timer flag is set, and lunch has no first-timer bubble. Lists without a hint draw no
// chance at all.
void MealListView::showHints(double newButtonY) {
    bool firstTimer = false, swipe = false;
    if (spec_.hint == ListHint::breakfast) {
        firstTimer = !app_.settings.flag("bocataStarter");
        swipe = !firstTimer && app_.chance() > 100 - kBreakfastSwipeChance;
    } else if (spec_.hint == ListHint::lunch) {
        swipe = app_.chance() > 100 - kLunchSwipeChance;
    }
    if (firstTimer) {
        HintOptions h;
        h.bubbleWidth = 170;
        h.bubbleHeight = 200;
        // This gives 231, so the right edge of the bubble falls at 316 on the 320-point-wide
        // screen.
        h.x = 320 - 170 / 2 - 4;  // at the New button, the bubble whole on the screen
        h.y = newButtonY + 120;
        h.textKey = "First timer breakfast";
        h.fontSize = 16;
        h.pulseScale = kPulseBig;
        h.displayMs = 6000;
        hintBubble(app_, view(), std::move(h));
    }
    if (swipe) {
        HintOptions h;
        h.bubble = "assets/bocadilloGirado.png";
        h.bubbleWidth = 250;
        h.bubbleHeight = 200;
        h.x = 120;
        h.y = 100;
        h.textKey = "Swipe left to eliminate";
        h.fontSize = 18;
        h.textWidth = 200;
        h.displayMs = 3000;
        eng::Handle<eng::Group> bubble = hintBubble(app_, view(), std::move(h));
        if (eng::Group* g = bubble.get()) {
            // The finger joins the bubble's group, so it fades with it; it shows the swipe.
            eng::Image& finger = g->add<eng::Image>("assets/dedoPage.png", 178, 239);
            // Children are placed relative to the group, so the bubble's own 120 and 100 are taken
            // off: the screen point 175, 270 becomes 55, 170 here. The slide below subtracts 120
            // likewise, and its end at screen x -100 takes the 178-point-wide finger past the left
            // edge.
            finger.setPosition(175 - 120, 270 - 100);
            app_.engine.transitionTo(finger, {.time = kSwipeFingerMs, .x = -100.0 - 120});
        }
    }
}

void MealListView::exit() {
    app_.cancelAllTransitions();
    showBackButton(app_, false);
}

}  // namespace fg
