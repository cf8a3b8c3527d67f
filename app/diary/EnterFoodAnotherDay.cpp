/*
 * Builds the meal picker for a chosen day and begins the trip to it. create settles the chosen
 * time and date, and the later steps read them: a tapped icon passes both on with its period's
 * name, while enter derives the title, the day label and the budget plate. The check marks are
 * made hidden in create and revealed by a timer that enter starts, so create has to run first.
 * exit cancels the timers and transitions still pending.
 */
#include "app/diary/EnterFoodAnotherDay.h"

#include "app/core/DayFigures.h"
#include "app/core/MealPeriod.h"
#include "app/diary/DayTitle.h"
#include "app/diary/TimeTravelPeriod.h"
#include "app/store/DbFunctions.h"
#include "app/ui/Chrome.h"
#include "app/ui/Patterns.h"
#include "app/ui/TitleSlide.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"

namespace fg {

namespace {
// The plate ends where the home screen's does, wholly on the screen; its texts keep to the plate.
constexpr double kPlateEndX = 320 * 0.8;
constexpr double kPlateTextWidth = 84, kPlateValueWidth = 100;
constexpr double kCaptionMinSize = 16, kValueMinSize = 20;

// The shares are fractions of the 320 by 480 layout, while the check positions are absolute
// points. Lunch at 0.5 and 0.55 puts its icon at 160, 264 and its mark at 202, 225.
struct MealIcon {
    const char* key;
    double xShare, yShare;
    double checkX, checkY;
};
// In period order, as the home screen lays them out.
constexpr MealIcon kIcons[] = {{"Icon breakfast", 0.2, 0.55, 105, 225},
                               {"Icon lunch", 0.5, 0.55, 202, 225},
                               {"Icon dinner", 0.8, 0.55, 297, 225},
                               {"Icon snack", 0.2, 0.75, 105, 325},
                               {"Icon exercise", 0.5, 0.75, 202, 325}};
}  // namespace

// Each part falls back separately: a time without a date gets the local date of that time, and a
// date without a time is kept as given beside the present time.
ChosenDay chosenDay(const App& app, std::optional<int64_t> time, std::optional<LocalDate> date) {
    const int64_t t = time.value_or(app.engine.clock().epochSeconds());
    return {t, date.value_or(localDate(t))};
}

bool isToday(const App& app, const LocalDate& date) {
    return sameDate(date, localDate(app.engine.clock().epochSeconds()));
}

std::string tripCaption(const App& app, const LocalDate& date) {
    return isToday(app, date) ? app.tr("Today") : "Time travel";
}

void EnterFoodAnotherDay::create(const EnterFoodAnotherDayParams& params) {
    app_.engine.scenes().removeAll(eng::ModuleState::keep);
    // The flag lives in the app's shared scene state and exit leaves it set, so the trip goes on
    // after this screen.
    app_.sceneState.timeTravelActive = true;
    const ChosenDay chosen = chosenDay(app_, params.var1, params.var2);
    chosenTime_ = chosen.time;
    chosenDate_ = chosen.date;

    // The check marks first, so each icon lies above its mark.
    for (size_t i = 0; i < 5; ++i) {
        eng::Image& check = view().add<eng::Image>("assets/checkIcon.png", 20, 20);
        check.setPosition(kIcons[i].checkX, kIcons[i].checkY);
        // The mark waits small and hidden; showChecks makes it visible and pulses it.
        shrinkToTenth(app_, check);
        check.setVisible(false);
        checks_[i] = eng::handleOf(check);
    }
    // The same index must mean the same period in kIcons, kMealPeriods, checks_ and the flags that
    // showChecks reads.
    for (size_t i = 0; i < 5; ++i) {
        const MealIcon& icon = kIcons[i];
        const std::string meal(periodName(kMealPeriods[i]));
        IconButtonOptions o;
        o.image = app_.tr(icon.key);
        o.pressedImage = app_.tr(std::string(icon.key) + " down");
        o.width = o.height = 90;
        o.box = boxes::wide;
        o.sound = 1;
        // The meal name is captured by value because the tap comes after this loop's locals are
        // gone.
        o.onRelease = [this, meal] {
            app_.gotoScene(kTimeTravelPeriod, eng::SceneEffect::slideLeft, 400,
                           {.var1 = chosenTime_, .var2 = chosenDate_, .var3 = meal});
        };
        iconButton(app_, view(), 320 * icon.xShare, 480 * icon.yShare, o);
    }
}

void EnterFoodAnotherDay::enter(const EnterFoodAnotherDayParams&) {
    showTabBar(app_, false);
    selectTab(app_, Tab::home);
    showBackButton(app_, true);
    setTitle(app_, tripCaption(app_, chosenDate_));

    // Each element copies this spec and sets its own target x, so the three share one easing.
    const eng::TransitionSpec slide{.easing = eng::Easing::outExpo};
    eng::Image& band = view().add<eng::Image>("assets/fondoLilaLogo.png", 276, 90);
    band.setPosition(-70, 160);
    eng::TransitionSpec toBand = slide;
    toBand.x = 135;
    app_.stashedTransition(band, toBand);

    eng::Text& date =
        view().add<eng::Text>(dayLabel(app_, chosenDate_), "Bariol-Light", 46, eng::Color::white());
    date.setPosition(-110, 137);
    eng::TransitionSpec toDate = slide;
    toDate.x = 150;
    app_.stashedTransition(date, toDate);

    // The plate's image and texts are placed relative to the group, so a single transition moves
    // them together from x 470, beyond the 320 wide screen, to 256.
    eng::Group& left = view().add<eng::Group>();
    left.setPosition(470, 360);
    left.add<eng::Image>("assets/FGSHomeBack.png", 120, 120);
    const eng::Color white = eng::Color::white();
    eng::Text& caption = left.add<eng::Text>(app_.tr("Today left"), "Bariol", 22, white);
    caption.setMinSize(kCaptionMinSize);
    caption.setMaxWidth(kPlateTextWidth);
    caption.setPosition(0, -16);
    // The sums are looked up by the chosen time, whereas the check marks are looked up by the date
    // record.
    const DaySums sums = dbFunctions::daySums(chosenTime_, *app_.db);
    eng::Text& value =
        left.add<eng::Text>(leftPercentText(sums.net(), app_.sceneState.userFGS), "Bariol", 32, white);
    value.setMinSize(kValueMinSize);
    value.setMaxWidth(kPlateValueWidth);
    value.setPosition(0, 14);
    eng::TransitionSpec toLeft = slide;
    toLeft.x = kPlateEndX;
    app_.stashedTransition(left, toLeft);

    slideTitle(app_, true, 300);
    app_.stashedTimer(view(), 1000, [this] { showChecks(); });
}

void EnterFoodAnotherDay::showChecks() {
    const PeriodFlags flags = dbFunctions::lookingForRegisters(chosenDate_, *app_.db);
    for (size_t i = 0; i < 5; ++i) {
        eng::Image* check = checks_[i].get();
        // A period without entries keeps its mark hidden, and a handle whose image is gone is
        // passed over.
        if (!flags[i] || !check) continue;
        check->setVisible(true);
        pulse(app_, *check, kPulseBig);
    }
}

void EnterFoodAnotherDay::exit() {
    slideTitle(app_, false, 0);
    app_.cancelAllTimers();
    app_.cancelAllTransitions();
}

}  // namespace fg
