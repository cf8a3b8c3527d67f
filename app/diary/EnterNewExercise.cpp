/*
 * Takes the user through name, minutes, intensity and result on one screen, each step placing its
 * elements through form_ or in content_. An accept handler checks the input, takes the step,
 * stores the answer in a member and lets form_ move the old elements out before the next step
 * starts. The result step combines the answers with the stored weight, and letsGo hands the name
 * and the FGS to the next screen. create must come first, because the steps use content_ and form_
 * without testing them.
 */
#include "app/diary/EnterNewExercise.h"

#include <cstdio>

#include "app/core/Format.h"
#include "app/diary/IEnterNewExercise.h"
#include "app/ui/Chrome.h"
#include "app/ui/Patterns.h"
#include "engine/display/Image.h"
#include "engine/display/Rect.h"

namespace fg {

namespace {
constexpr double kPromptY = 190;
constexpr double kFieldRowY = 260;
constexpr double kNameBandY = 95;
constexpr double kLeftX = 500;  // where leaving elements slide to
// The three intensity buttons stand at y 250, 320 and 390.
constexpr double kIntensityTopY = 250, kIntensityStep = 70;
// The order here is also the order of intensityButtons_; chooseIntensity relies on it to find the
// chosen button.
constexpr Intensity kIntensities[] = {Intensity::low, Intensity::medium, Intensity::high};
const eng::Color kButtonLabel = eng::Color::rgb255(60, 110, 40);

// The stored weight: a "%.1f" text as the profile writes it, or a number.
double storedWeight(const App& app) {
    // A missing weight, or one that is neither text nor number, counts as 0, as unreadable text
    // does. The formula then yields 0 FGS and the entry still goes on.
    const nlohmann::json* w = app.settingsBox.find("userPeso");
    if (!w) return 0;
    if (w->is_string()) return exerciseWeightKg(w->get<std::string>());
    if (w->is_number()) return w->get<double>();
    return 0;
}
}  // namespace

void EnterNewExercise::create(const EnterNewExerciseParams&) {
    eng::Group& v = view();
    // The white cover lies over the title bar; the header band sits on it.
    v.add<eng::Rect>(320, 150, eng::Color::white()).setPosition(160, 75);
    v.add<eng::Image>("assets/roundedBackLila.png", 320, 50).setPosition(160, 30);
    v.add<eng::Text>(app_.tr("Calculate FGS"), "Bariol", 24, eng::Color::white()).setPosition(160, 30);
    // Added after the cover so that the name band, at y 95 and within the cover's 0 to 150, is
    // drawn above it.
    content_ = &v.add<eng::Group>();
    // Leaving elements all get the same target x of 500, beyond the right edge of the 320 wide
    // layout.
    form_.emplace(app_, v, *content_, StepSlide{.toX = [](const eng::Node&) { return kLeftX; }});
    startNameStep();
}

void EnterNewExercise::enter(const EnterNewExerciseParams&) {
    showTabBar(app_, false);
    showBackButton(app_, false);
    showTag(app_, false);
    // Set but left parked where the list screen put it.
    setTitle(app_, "Calcular FGS");
}

void EnterNewExercise::exit() {
    // Only the tag is brought back here; the tab bar and the back button stay as enter set them
    // until another screen changes them.
    showTag(app_, true);
    // The focus is released before the content is cleared, while the field still exists. form_ is
    // tested because it stays empty until create has run.
    if (auto* f = form_ ? form_->fieldHandle.get() : nullptr) f->releaseFocus();
    if (content_) content_->clear();
    app_.cancelAllTransitions();
    app_.cancelAllTimers();
}

eng::Text& EnterNewExercise::prompt(const std::string& text, bool pops) {
    return form_->prompt(text, kPromptY, 24, pops ? PromptEntry::fromTenth : PromptEntry::still);
}

eng::TextField& EnterNewExercise::field(eng::KeyboardType keyboard) {
    return form_->field(keyboard, 105, kFieldRowY, 100, 50, 18);
}

// Buttons are made through form_, so its rule about the first accepted tap covers them too.
eng::Button& EnterNewExercise::greenButton(const std::string& label, double x, double y, double width,
                                           double height, std::function<void(eng::Button&)> onRelease) {
    eng::ButtonOptions o;
    o.label = label;
    o.font = "Bariol";
    o.fontSize = 22;
    o.labelColor = kButtonLabel;
    o.labelColorOver = eng::Color::white();
    o.defaultFile = "assets/blankBtnVerde.png";
    o.overFile = "assets/blankBtnVerdeDown.png";
    o.width = width;
    o.height = height;
    return form_->button(o, x, y, std::move(onRelease));
}

// Step 1: the name.
void EnterNewExercise::startNameStep() {
    prompt(app_.tr("Enter the name of the exercise"));
    field(eng::KeyboardType::defaultKeys);
    form_->okHandle =
        eng::handleOf(greenButton("OK", 235, kFieldRowY, 120, 50, [this](eng::Button&) { acceptName(); }));
}

void EnterNewExercise::acceptName() {
    // The sound comes before the check, so a tap that is turned down is heard as well.
    app_.playSound(6);
    eng::TextField* f = form_->fieldHandle.get();
    // Returning before take leaves the step open: the user can type a name and tap OK again.
    if (!f || f->text().empty()) return;
    form_->take();
    // The name is copied because the field leaves with this step, while the band, the minutes
    // prompt and letsGo still need the text.
    name_ = f->text();
    f->releaseFocus();
    if (eng::Button* ok = form_->okHandle.get()) pulse(app_, *ok, kPulseForm);

    // The name rides in on a green band from the right and stays until the screen is left.
    eng::Image& band = content_->add<eng::Image>("assets/roundedBackVerde.png", 320, 50);
    // The band starts one screen width to the right of its resting place.
    band.setPosition(160 + 320, kNameBandY);
    app_.stashedTransition(band, {.x = 160.0});
    eng::Text& name = content_->add<eng::Text>(name_, "Bariol", 24, eng::Color::white());
    name.setAnchorFraction(0, 0.5);
    // With the text anchored at its left edge, centring is estimated at 4 points per byte of the
    // name: 8 bytes give 160 - 32 = 128, so the text slides from 448 to 128.
    const double left = 160.0 - 4.0 * static_cast<double>(name_.size());
    name.setPosition(left + 320, kNameBandY);
    app_.stashedTransition(name, {.x = left});

    // The next step begins in the callback because it puts its own prompt, field and button into
    // the handles that the leaving elements still use.
    form_->leave({{800, {form_->promptHandle}}, {1000, {form_->fieldHandle, form_->okHandle}}}, 2000,
                 [this] { startMinutesStep(); });
}

// Step 2: the minutes.
void EnterNewExercise::startMinutesStep() {
    prompt(app_.tr("Minutes of") + name_ + "?");
    // Minutes may have decimals (12.5): the decimal keyboard, so the point is not lost.
    field(eng::KeyboardType::decimal);
    form_->okHandle =
        eng::handleOf(greenButton("OK", 235, kFieldRowY, 120, 50, [this](eng::Button&) { acceptMinutes(); }));
}

void EnterNewExercise::acceptMinutes() {
    app_.playSound(6);
    eng::TextField* f = form_->fieldHandle.get();
    if (!f) return;
    const std::optional<double> minutes = readExerciseMinutes(f->text());
    // Text that is no number, or a value such as 1 or 300, ends here with the step still open;
    // 12,5 goes on as 12.5.
    if (!minutes) return;
    form_->take();
    minutes_ = *minutes;
    f->releaseFocus();
    if (eng::Button* ok = form_->okHandle.get()) pulse(app_, *ok, kPulseForm);
    form_->leave({{1000, {form_->promptHandle}}, {1200, {form_->fieldHandle, form_->okHandle}}}, 1800,
                 [this] { startIntensityStep(); });
}

// Step 3: the intensity.
void EnterNewExercise::startIntensityStep() {
    prompt(app_.tr("Intensity of exercise?"));
    for (size_t i = 0; i < 3; ++i) {
        const Intensity level = kIntensities[i];
        // The level is captured by value, so each button reports its own intensity.
        eng::Button& b = greenButton(app_.tr(intensityKey(level)), 160,
                                     kIntensityTopY + kIntensityStep * static_cast<double>(i), 200, 60,
                                     [this, level](eng::Button&) { chooseIntensity(level); });
        intensityButtons_[i] = eng::handleOf(b);
    }
}

void EnterNewExercise::chooseIntensity(Intensity intensity) {
    // Every choice is valid, so the step is taken at once, with no check before it.
    form_->take();
    app_.playSound(5);
    intensity_ = intensity;
    for (size_t i = 0; i < 3; ++i) {
        eng::Button* b = intensityButtons_[i].get();
        // Only the chosen button pulses, though all three leave.
        if (b && kIntensities[i] == intensity) pulse(app_, *b, kPulseForm);
    }
    // Rewraps a button handle as a node handle, since the list given to leave mixes prompts and
    // buttons.
    const auto button = [this](size_t i) { return eng::Handle<eng::Node>(intensityButtons_[i].life()); };
    form_->leave(
        {{1000, {form_->promptHandle}}, {1200, {button(0)}}, {1400, {button(1)}}, {1600, {button(2)}}}, 2000,
        [this] { showResult(); });
}

void EnterNewExercise::showResult() {
    fgs_ = exerciseFgs(storedWeight(app_), minutes_, intensity_);
    // The minutes reach the icon step through the settings in memory; a failed save loses nothing
    // of the entry, whose own store is checked and told there.
    app_.settings.set("exerciseMin", minutes_);
    if (!app_.settings.save()) std::fprintf(stderr, "forkgauge: the exercise minutes could not be saved\n");

    prompt(app_.tr("Gained % with exercise"), /*pops=*/false);
    eng::Image& circle = content_->add<eng::Image>("assets/circuloVerdeLiso.png", 100, 100);
    // The circle and the share text have the same centre, and the text is added later so that it
    // lies on top. Both start at a tenth of their size.
    circle.setPosition(160, 280);
    circle.setScale(0.1, 0.1);
    pulse(app_, circle, kPulseForm);
    const double share = percentOfBudget(fgs_, app_.sceneState.userFGS);
    eng::Text& shareText =
        content_->add<eng::Text>(formatFixed0(share) + "%", "Bariol", 30, eng::Color::white());
    shareText.setPosition(160, 280);
    shareText.setScale(0.1, 0.1);
    pulse(app_, shareText, kPulseForm);

    // The button's action and its timer run after this method has returned, so they hold handles,
    // which read as null once an element is gone, instead of references to the locals.
    eng::Handle<eng::Image> circleHandle = eng::handleOf(circle);
    eng::Handle<eng::Text> shareHandle = eng::handleOf(shareText);
    form_->okHandle = eng::handleOf(
        greenButton(app_.tr("Let's go"), 160, 390, 120, 50, [this, circleHandle, shareHandle](eng::Button&) {
            form_->take();
            app_.playSound(5);
            if (eng::Button* b = form_->okHandle.get()) pulse(app_, *b, kPulseForm);
            // The result is removed after the wait, just before the change of screen. The timer is
            // stashed, so leaving earlier cancels it in exit and letsGo does not run.
            app_.stashedTimer(view(), 1000, [this, circleHandle, shareHandle] {
                if (auto* p = form_->promptHandle.get()) p->removeSelf();
                if (auto* c = circleHandle.get()) c->removeSelf();
                if (auto* s = shareHandle.get()) s->removeSelf();
                letsGo();
            });
        }));
}

void EnterNewExercise::letsGo() {
    app_.gotoScene(kIEnterNewExercise, eng::SceneEffect::slideLeft, 400, {.var1 = name_, .var2 = fgs_});
}

}  // namespace fg
