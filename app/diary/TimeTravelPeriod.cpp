/*
 * Shows one meal's list for a chosen day and records that day in the shared scene state. `create`
 * settles the meal and builds the fixed bar with the New button; `enter` resolves the day, writes
 * meal and day to `sceneState`, and then draws the list, heading and sliding ribbon. Screens
 * further on, such as the exercise icon picker, read the day from that state, not from this
 * object.
 */
#include "app/diary/TimeTravelPeriod.h"

#include "app/core/MealPeriod.h"
#include "app/diary/DayTitle.h"
#include "app/diary/EnterFoodAnotherDay.h"
#include "app/ui/Chrome.h"
#include "app/ui/ListHeader.h"
#include "app/ui/ShowRecords.h"
#include "app/ui/TitleSlide.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "engine/widgets/Button.h"

namespace fg {

std::string tripListHeading(const App& app, const std::string& meal) {
    const bool feminine = meal == "lunch" || meal == "dinner";
    return app.tr(feminine ? "Enter a new FEM" : "Enter a new") + "\n" + std::string(7, ' ') + app.tr(meal);
}

// A name that is not one of the meals leaves `meal_` at its initial "breakfast", so `enter` and
// `onNew` have a valid meal in either case.
void TimeTravelPeriod::create(const TimeTravelPeriodParams& params) {
    // Only the five meal names are taken: the name reaches the store as a table name.
    if (periodFromName(params.var3)) meal_ = params.var3;

    eng::Group& v = view();
    addListBar(v, app_.tr("Or select one"));
    addListNewButton(app_, v, [this] { onNew(); });
}

void TimeTravelPeriod::onNew() {
    // `lastMealTime` was set on entering; the New button leaves it as it is.
    app_.gotoScene(meal_ == "exercise" ? "enterNewExercise" : "enterNewFood", eng::SceneEffect::slideLeft,
                   400);
}

void TimeTravelPeriod::enter(const TimeTravelPeriodParams& params) {
    // The result is used twice: its time goes into the scene state for storing entries, its date
    // into the two ribbon texts.
    const ChosenDay chosen = chosenDay(app_, params.var1, params.var2);
    SceneState& s = app_.sceneState;
    s.lastMealTime = meal_;
    s.timeTravelDate = chosen.time;
    s.usedTimeMachine = true;

    showRecords(app_, view(), meal_, recentBoxKey(meal_));

    eng::Text& heading = view().add<eng::Text>(tripListHeading(app_, meal_), "Bariol-Light", 20, 250, 100,
                                               eng::TextAlign::left, eng::Color::black());
    heading.setAnchorFraction(0, 0);
    heading.setPosition(10, 90);

    // Image and texts share one group, so a single transition from x 400 to 215 moves them
    // together.
    eng::Group& ribbon = view().add<eng::Group>();
    ribbon.setPosition(400, 45);
    ribbon.add<eng::Image>("assets/ribbonLila.png", 240, 75);
    // The caption and the date end at x 235, 20 points right of the ribbon's centre.
    eng::Group& texts = ribbon.add<eng::Group>();
    texts.setX(20);
    const eng::Color white = eng::Color::white();
    texts.add<eng::Text>(tripCaption(app_, chosen.date), "Bariol", 14, white).setY(-18);
    texts.add<eng::Text>(dayLabel(app_, chosen.date), "Bariol", 30, white).setY(6);
    app_.stashedTransition(ribbon, {.time = 300, .easing = eng::Easing::inOutQuad, .x = 215.0});

    showTabBar(app_, false);
    showBackButton(app_, true);
    slideTitle(app_, false, 300);
}

// The meal and the day stay in `sceneState` after leaving, because the entry screens opened by
// `onNew` still depend on them.
void TimeTravelPeriod::exit() {
    app_.cancelAllTransitions();
    showBackButton(app_, false);
}

}  // namespace fg
