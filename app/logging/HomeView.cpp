#include "app/logging/HomeView.h"

#include "app/core/LanguageChoice.h"
#include "app/core/MealPeriod.h"
#include "app/logging/TodayFigures.h"
#include "app/store/DbFunctions.h"
#include "app/ui/Chrome.h"
#include "app/ui/TitleSlide.h"
#include "engine/display/Text.h"

namespace fg {

namespace {

constexpr double kIconSize = 90;
// Three columns at 20, 50 and 80 % of the width, two rows at 55 and 75 % of the height; the
// sixth cell holds the "Today left" plate.
constexpr double kColumns[] = {320 * 0.2, 320 * 0.5, 320 * 0.8};
constexpr double kRows[] = {480 * 0.55, 480 * 0.75};
constexpr double kCheckSize = 20;
constexpr double kCheckOffsetX = 41, kCheckOffsetY = -39;  // the icon's top-right corner
constexpr int64_t kCheckDelayMs = 1000;
constexpr int kIconSound = 1;
constexpr int kRatingOdds = 2;  // a draw below this: one chance in 100
// The plate ends on the sixth cell's centre, so the whole round plate stays on the screen.
constexpr double kTodayLeftEndX = 320 * 0.8;
constexpr double kTodayLeftLabelSize = 22, kTodayLeftLabelMinSize = 16, kTodayLeftTextWidth = 84;

struct IconKeys {
    MealPeriod period;
    const char* image;
    const char* pressed;
};
constexpr IconKeys kIcons[] = {
    {MealPeriod::breakfast, "Icon breakfast", "Icon breakfast down"},
    {MealPeriod::lunch, "Icon lunch", "Icon lunch down"},
    {MealPeriod::dinner, "Icon dinner", "Icon dinner down"},
    {MealPeriod::snack, "Icon snack", "Icon snack down"},
    {MealPeriod::exercise, "Icon exercise", "Icon exercise down"},
};

eng::Point cell(size_t i) {
    return {kColumns[i % 3], kRows[i / 3]};
}

}  // namespace

void HomeView::create(const eng::SceneParams&) {
    eng::Group& v = view();
    app_.engine.scenes().removeAll(eng::ModuleState::keep);
    app_.language = currentLanguage(app_.settingsBox, app_.services.device->interfaceLanguage(),
                                    app_.services.device->localeLanguage());

    // Check marks first, so each icon lies above its mark.
    for (size_t i = 0; i < 5; ++i) {
        const eng::Point c = cell(i);
        eng::Image& check = v.add<eng::Image>("assets/checkIcon.png", kCheckSize, kCheckSize);
        check.setPosition(c.x + kCheckOffsetX, c.y + kCheckOffsetY);
        shrinkToTenth(app_, check);
        check.setVisible(false);
        checks_[i] = eng::handleOf(check);
    }
    for (size_t i = 0; i < 5; ++i) {
        const eng::Point c = cell(i);
        IconButtonOptions o;
        o.image = app_.tr(kIcons[i].image);
        o.pressedImage = app_.tr(kIcons[i].pressed);
        o.width = o.height = kIconSize;
        o.box = boxes::wide;
        o.sound = kIconSound;
        const std::string target = std::string(periodName(kIcons[i].period)) + "View";
        o.onRelease = [this, target] { app_.gotoScene(target, eng::SceneEffect::slideLeft); };
        iconButton(app_, v, c.x, c.y, std::move(o));
    }
    buildTitlePlate();
    buildTodayLeft();

    if (!app_.settings.flag("bocataStarter")) {
        HintOptions h;
        h.x = 75;
        h.y = 380;
        h.textKey = "First timer helper";
        h.fontSize = 13;
        h.pulseScale = kPulseBig;
        h.displayMs = 6000;
        hintBubble(app_, v, std::move(h));
    }
}

void HomeView::buildTitlePlate() {
    eng::Group& plate = view().add<eng::Group>();
    plate.setPosition(-70, 160);
    plate.add<eng::Image>("assets/fondoLilaLogo.png", 276, 90);
    // The two halves of the name end side by side and read as one word; their tops lie 30
    // points above the plate's centre.
    eng::Text& fork = plate.add<eng::Text>("Fork", "Bariol-Light", 46, eng::Color::white());
    eng::Text& gauge = plate.add<eng::Text>("Gauge", "Bariol-Light", 46, eng::Color::rgb255(159, 193, 110));
    const double wf = fork.measured().width, wg = gauge.measured().width;
    fork.setAnchorFraction(0, 0);
    gauge.setAnchorFraction(0, 0);
    fork.setPosition(-(wf + wg) / 2, -30);
    gauge.setPosition(-(wf + wg) / 2 + wf, -30);
    titlePlate_ = eng::handleOf(plate);
}

void HomeView::buildTodayLeft() {
    eng::Group& g = view().add<eng::Group>();
    g.setPosition(470, 360);
    g.add<eng::Image>("assets/FGSHomeBack.png", 120, 120);
    eng::Text& label =
        g.add<eng::Text>(app_.tr("Today left"), "Bariol", kTodayLeftLabelSize, eng::Color::white());
    // Longer translations are made smaller so that they stay on the round plate.
    label.setMinSize(kTodayLeftLabelMinSize);
    label.setMaxWidth(kTodayLeftTextWidth);
    label.setY(-18);
    eng::Text& value = g.add<eng::Text>(todayLeftText(app_), "Bariol", 32, eng::Color::white());
    value.setY(18);
    todayLeft_ = eng::handleOf(g);
    todayLeftValue_ = eng::handleOf(value);
}

void HomeView::enter(const eng::SceneParams&) {
    showTabBar(app_, true);
    selectTab(app_, Tab::home);
    setTitle(app_, app_.tr("Home"));
    showBackButton(app_, false);

    if (auto* p = titlePlate_.get()) app_.stashedTransition(*p, {.easing = eng::Easing::outExpo, .x = 135.0});
    if (auto* t = todayLeft_.get())
        app_.stashedTransition(*t, {.easing = eng::Easing::outExpo, .x = kTodayLeftEndX});
    // The figure as it is on arrival (an entry may have been stored while the screen was built).
    if (auto* v = todayLeftValue_.get()) v->setText(todayLeftText(app_));
    slideTitle(app_, true, 300);
    app_.stashedTimer(view(), kCheckDelayMs, [this] { showCheckMarks(); });
    maybeAskForRating();
}

void HomeView::showCheckMarks() {
    if (!app_.db) return;
    const PeriodFlags has =
        dbFunctions::lookingForRegisters(localDate(app_.engine.clock().epochSeconds()), *app_.db);
    for (size_t i = 0; i < 5; ++i) {
        eng::Image* check = checks_[i].get();
        if (!has[i] || !check) continue;
        check->setVisible(true);
        pulse(app_, *check, kPulseBig);
    }
}

void HomeView::maybeAskForRating() {
    if (!app_.services.ratingPresenter || !app_.services.urls) return;
    eng::RatingPrompt::Config c;
    c.storeIdentifier = app_.config.storeIdentifier;
    c.store = eng::AppStore::googlePlay;
    c.launchCount = 1;
    c.title = app_.tr("Rate app?");
    c.caption = app_.tr("Would you like to rate the app?");
    c.buttons = {app_.tr("Yes"), app_.tr("Not yet"), "Never"};
    c.listener = [&app = app_](const std::string& phase) {
        if (phase != "neverRate") return;
        app.settings.set("neverRate", true);
        (void)app.settings.save();
    };
    rating_.reset(new eng::RatingPrompt(app_.services.makeRatingPrompt(std::move(c))));

    app_.seedRandom(static_cast<uint64_t>(app_.engine.clock().epochSeconds()));
    bool asked = false;
    if (app_.chance() < kRatingOdds && !app_.settingsBox.has("neverRate")) {
        rating_->reset();
        asked = rating_->ask();
    }
    // A report that reached the server asks once more, whatever `neverRate` says; but one
    // visit asks at most once.
    if (app_.showRateApp) {
        app_.showRateApp = false;
        if (!asked) {
            rating_->reset();
            rating_->ask();
        }
    }
}

void HomeView::exit() {
    app_.cancelAllTimers();
    app_.cancelAllTransitions();
    slideTitle(app_, false, 0);
}

}  // namespace fg
