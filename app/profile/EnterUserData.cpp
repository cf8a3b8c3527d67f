/*
 * Leads the user through the questions of the profile, one step at a time, then shows a summary
 * and stores the result. Each question step puts its controls in shared handles such as prompt_,
 * field_, ok_ and choices_; an accepted answer goes to answered() and then to leaveStep(), which
 * names the step that follows. The order matters: the body mass index needs the weight and height,
 * and the budget needs the earlier answers. The weight and height units and the weight history are
 * saved on the way, while letsGo() writes the main profile values and opens the home scene.
 */
#include "app/profile/EnterUserData.h"

#include "app/core/Format.h"
#include "app/core/LocalDate.h"
#include "app/core/WeightHistory.h"
#include "app/profile/Budget.h"
#include "app/profile/ProfileSummary.h"
#include "app/ui/Chrome.h"
#include "app/ui/EntryStore.h"
#include "app/ui/Patterns.h"
#include "engine/display/Image.h"

namespace fg {

namespace {

// The widest line of answers is 320 - 2 * 4 - 4 = 308.
constexpr double kRibbonY = 72, kRibbonMargin = 4, kRibbonEndGap = 4;
// The whole line of answers stays on the screen from its first word: a long one shrinks to fit.
constexpr double kRibbonTextWidth = 320 - 2 * kRibbonMargin - kRibbonEndGap, kRibbonMinSize = 7;
// The steps' timings count on this length: the sex step's last button leaves at 1400 and is out by
// 1900, before the next step starts at 2000. A longer slide needs later starts.
constexpr int64_t kSlideOutMs = 500;
constexpr const char* kButtonImage = "assets/blankBtnVerde.png";
constexpr const char* kButtonDownImage = "assets/blankBtnVerdeDown.png";

// Centres a one-line text's left edge on `left`, whatever its width.
void placeLeft(eng::Text& t, double left) {
    // A text's x is its centre: one 100 wide with its left edge at 4 gets x = 54. The result holds
    // for the current width only, so a changed text must be placed again.
    t.setX(left + t.measured().width / 2);
}

}  // namespace

void EnterUserData::create(const eng::SceneParams&) {
    // Must come before sexStep(), which builds its controls through form_. A leaving control heads
    // for 320 plus its own width, so a button 200 wide goes to x = 520, wholly beyond the right
    // edge.
    form_.emplace(app_, view(), view(),
                  StepSlide{.time = kSlideOutMs, .toX = [](const eng::Node& n) { return 320 + n.width(); }});
    view().add<eng::Rect>(320, 480, eng::Color::white()).setPosition(160, 240);

    // The ribbon first, so that the header's plate covers it while it waits off the screen.
    eng::Group& ribbon = view().add<eng::Group>();
    ribbon.setPosition(330, kRibbonY);
    // A plate 1280 wide centred on 640 starts at the group's left end, so moving the group moves
    // the plate's edge and the text together.
    ribbon.add<eng::Image>("assets/roundedBackLila.png", 1280, 24).setX(640);
    eng::Text& ribbonText = ribbon.add<eng::Text>("", "Bariol", 12, eng::Color::white());
    ribbonText.setMinSize(kRibbonMinSize);
    ribbonText.setMaxWidth(kRibbonTextWidth);
    placeLeft(ribbonText, kRibbonMargin);
    ribbon_ = eng::handleOf(ribbon);
    ribbonText_ = eng::handleOf(ribbonText);

    eng::Group& header = view().add<eng::Group>();
    header.setPosition(160, 30);
    header.add<eng::Image>("assets/roundedBackLila.png", 320, 50);
    header.add<eng::Text>(app_.tr("Register your data"), "Bariol-Light", 24, eng::Color::white());

    sexStep();
}

void EnterUserData::enter(const eng::SceneParams&) {
    showTabBar(app_, false);
    showBackButton(app_, false);
    showTag(app_, false);
}

void EnterUserData::exit() {
    showTabBar(app_, true);
    showTag(app_, true);
    // Timers and moves are cancelled before the view is emptied, since the steps' callbacks use
    // this scene and its controls.
    app_.cancelAllTimers();
    app_.cancelAllTransitions();
    view().clear();
}

// ---- Building blocks ----

eng::Text& EnterUserData::showPrompt(const std::string& key, double y) {
    eng::Text& p = form_->prompt(app_.tr(key), y);
    // Kept so that later code can rewrite the prompt in place, as for a refused weight, and can
    // name it among the controls that leave.
    prompt_ = eng::handleOf(p);
    return p;
}

eng::Button& EnterUserData::choiceButton(const std::string& label, double y,
                                         std::function<void(eng::Button&)> onTap) {
    eng::Button& b = smallButton(label, 160, y, 200, std::move(onTap));
    // The order of creation is the index: steps name choices_[0], choices_[1] and so on when they
    // leave, so buttons must be made in the order in which they should go.
    choices_.push_back(b.handle());
    return b;
}

eng::Button& EnterUserData::smallButton(const std::string& label, double x, double y, double width,
                                        std::function<void(eng::Button&)> onTap) {
    eng::ButtonOptions o;
    o.label = label;
    o.font = "Bariol";
    // The width also picks the style: from 200 up the label is 24 and the button 60 high, below
    // that 20 and 44.
    o.fontSize = width >= 200 ? 24 : 20;
    o.defaultFile = kButtonImage;
    o.overFile = kButtonDownImage;
    o.width = width;
    o.height = width >= 200 ? 60 : 44;
    return form_->button(o, x, y, std::move(onTap));
}

eng::TextField& EnterUserData::field(eng::KeyboardType keyboard, double x, double y, double width) {
    eng::TextField& f = form_->field(keyboard, x, y, width);
    // The OK handlers look the field up through this handle when tapped, and do nothing if it has
    // gone.
    field_ = eng::handleOf(f);
    return f;
}

void EnterUserData::answered(eng::Node& control, const std::string& ribbonAddition) {
    // Callers check the input before they get here, because the form is taken from now on. A
    // refused answer must return earlier, leaving the form open for another try.
    form_->take();
    pulse(app_, control, kPulseForm);
    growRibbon(ribbonAddition);
}

void EnterUserData::growRibbon(const std::string& addition) {
    eng::Text* text = ribbonText_.get();
    eng::Group* ribbon = ribbon_.get();
    if (!text || !ribbon) return;
    text->setText(text->text() + addition);
    // The longer text has a new width, so its centre must be worked out again to keep the left
    // edge in place.
    placeLeft(*text, kRibbonMargin);
    // The text's end comes to rest near the right edge, so the newest answer always shows; a line
    // wider than the screen shrinks, so its start stays on the screen too.
    const double left = 320 - kRibbonMargin - kRibbonEndGap - text->measured().width;
    // For a text 100 wide, x = 320 - 4 - 4 - 100 = 212. The text then runs from 216 to 316, which
    // leaves the end gap of 4.
    app_.stashedTransition(*ribbon, {.time = 500, .easing = eng::Easing::outQuad, .x = left});
}

void EnterUserData::leaveStep(
    std::initializer_list<std::pair<int64_t, std::vector<eng::Handle<eng::Node>>>> outs, int64_t nextAt,
    void (EnterUserData::*next)()) {
    // Each entry of outs pairs a time in milliseconds with the controls that leave then; nextAt is
    // on the same scale and should fall after the last slide has ended.
    form_->leave(outs, nextAt, [this, next] {
        // A hint still fading goes with its step; its own timer still sets its flag.
        if (eng::Node* h = hint_.get()) h->removeSelf();
        // Emptied before the next step runs, so that its first button is choices_[0] again.
        choices_.clear();
        (this->*next)();
    });
}

// ---- 1. Sex ----

void EnterUserData::sexStep() {
    showPrompt("Select your gender", 130);
    for (const char* key : {"Male", "Female"}) {
        const double y = std::string(key) == "Male" ? 230 : 310;
        choiceButton(app_.tr(key), y, [this](eng::Button& b) {
            app_.playSound(5);
            // The translated label itself is the stored answer; budgetStep() later turns it back
            // into a choice.
            sexLabel_ = b.label();
            answered(b, " " + sexLabel_);
            // The indices are read on the tap, when both buttons exist, so the Male button can
            // name the Female one made after it.
            leaveStep({{1000, {prompt_}}, {1200, {choices_[0]}}, {1400, {choices_[1]}}}, 2000,
                      &EnterUserData::ageStep);
        });
    }
}

// ---- 2. Age ----

void EnterUserData::ageStep() {
    showPrompt("Select your age", 130);
    field(eng::KeyboardType::number, 160, 200, 120);
    ok_ = smallButton(app_.tr("OK"), 160, 270, 100, [this](eng::Button& b) { ageOk(b); }).handle();
}

void EnterUserData::ageOk(eng::Button& ok) {
    app_.playSound(6);
    eng::TextField* f = field_.get();
    if (!f) return;
    const std::string typed = f->text();
    // Text that is no number, or an age outside the bounds, leaves the step as it stands, without
    // a message; the user can correct it and tap OK again.
    const auto age = parseNumber(typed);
    // The budget's age bands start at 13 and end at 99.
    if (!age || !(*age > 12 && *age < 100)) return;
    f->releaseFocus();
    age_ = *age;
    // The ribbon shows the age as typed, while age_ holds the number for the budget.
    answered(ok, ", " + typed + app_.tr(" years "));
    leaveStep({{1000, {prompt_}}, {1200, {field_, ok_}}}, 1800, &EnterUserData::weightStep);
}

// ---- 3. Weight ----

void EnterUserData::weightStep() {
    showPrompt("Select your weight in...");
    field(eng::KeyboardType::decimal, 160, 180, 140);
    ok_ = smallButton(app_.tr("OK"), 160, 240, 100, [this](eng::Button& b) { weightOk(b); }).handle();

    HintOptions hint;
    hint.bubble = "assets/bocadilloGirado.png";
    hint.bubbleWidth = 170;
    hint.bubbleHeight = 136;
    hint.x = 145;
    hint.y = 336;  // its top clear of the OK button above, its tail at the unit toggle below
    hint.textKey = "Tap to choose the kind of quantity.";
    hint.fontSize = 15;
    hint.displayMs = 2000;
    // Captures the App and not the scene's this, because the call can come after the step has
    // moved on. The flag is set when the display time is up, not when the bubble appears.
    hint.onTimeUp = [&app = app_] {
        app.settings.set("bocadilloPeso", true);
        app.settings.save();
    };
    hint_ = hintBubble(app_, view(), hint);

    toggle_ = smallButton("kg", 250, 400, 90, [this](eng::Button& b) {
                  app_.playSound(3);
                  // Switches the unit alone: a number already typed is not converted, so 70 typed
                  // as kilos is read as 70 pounds after the tap.
                  weightUnit_ = weightUnit_ == WeightUnit::kilos ? WeightUnit::pounds : WeightUnit::kilos;
                  b.setLabel(weightUnit_ == WeightUnit::kilos ? "kg" : "lbs");
                  pulse(app_, b, kPulseForm);
                  // Puts the question back in case a refused weight had replaced it with the error
                  // text.
                  if (eng::Text* p = prompt_.get()) p->setText(app_.tr("Select your weight in..."));
              }).handle();
}

void EnterUserData::weightOk(eng::Button& ok) {
    app_.playSound(6);
    eng::TextField* f = field_.get();
    if (!f) return;
    const std::string typed = f->text();
    const WeightReading r = readWeight(typed, weightUnit_);
    // An empty field is ignored without a message, unlike a refused one, which changes the prompt.
    // Both keep the step open.
    if (r.outcome == WeightReading::Outcome::empty) return;
    if (r.outcome == WeightReading::Outcome::refused) {
        if (eng::Text* p = prompt_.get()) p->setText(app_.tr("Enter only one decimal number"));
        return;
    }
    f->releaseFocus();
    // The whole reading is kept because later steps need different parts: whole kilograms for the
    // index and budget, unrounded ones for the history, and the typed value for the summary.
    weight_ = r;
    const bool pounds = weightUnit_ == WeightUnit::pounds;
    // The unit is saved at this point, ahead of the weight itself, which letsGo() stores at the
    // end.
    app_.settings.set("typeWeight", pounds ? kTypeWeightPounds : kTypeWeightKilos);
    if (pounds) app_.settings.set("userPesoLibras", r.value);
    app_.settings.save();
    answered(ok, ", " + typed + " " + (pounds ? "lbs" : "kg"));
    leaveStep({{1000, {prompt_, toggle_}}, {1200, {field_, ok_}}}, 1800, &EnterUserData::heightStep);
}

// ---- 4. Height ----

void EnterUserData::heightStep() {
    // This step has two screens: first the unit, then one field that heightOk() reads according to
    // heightStage_. The stage must therefore change together with what the prompt asks for.
    heightStage_ = HeightStage::unit;
    showPrompt("Select your height in...");
    ok_ = smallButton(app_.tr("OK"), 160, 200, 100, [this](eng::Button& b) {
              app_.playSound(6);
              (void)b;
              heightFieldStage();
          }).handle();

    HintOptions hint;
    hint.bubble = "assets/bocadillo.png";
    hint.bubbleWidth = 170;
    hint.bubbleHeight = 136;
    hint.x = 175;
    hint.y = 305;
    hint.textKey = "Tap to choose.";
    hint.fontSize = 15;
    hint.displayMs = 1000;
    hint_ = hintBubble(app_, view(), hint);

    eng::Text& unit = view().add<eng::Text>(app_.tr("Use ") + "cm", "Bariol", 16, eng::Color::black());
    unit.setPosition(80, 435);
    unitText_ = unit.handle();
    toggle_ = smallButton("cm", 80, 395, 90, [this](eng::Button& b) {
                  app_.playSound(3);
                  heightInFeet_ = !heightInFeet_;
                  const std::string shown = heightInFeet_ ? "ft+in" : "cm";
                  b.setLabel(shown);
                  // unitText_ holds a plain node, so the cast is needed to reach setText(). It
                  // gives null if the text has gone, and the label is then left alone.
                  if (auto* u = dynamic_cast<eng::Text*>(unitText_.get()))
                      u->setText(app_.tr("Use ") + shown);
                  pulse(app_, b, kPulseForm);
              }).handle();
}

void EnterUserData::heightFieldStage() {
    // These go at once instead of sliding out, since the step itself goes on. The prompt stays and
    // is rewritten, and ok_ is pointed at the new button below.
    for (eng::Handle<eng::Node>* h : {&toggle_, &unitText_, &ok_})
        if (eng::Node* n = h->get()) n->removeSelf();
    heightStage_ = heightInFeet_ ? HeightStage::feet : HeightStage::centimetres;
    if (eng::Text* p = prompt_.get())
        p->setText(app_.tr(heightInFeet_ ? "Enter feet first" : "Enter your height in cm"));
    field(eng::KeyboardType::number, 120, 200, 130);
    ok_ = smallButton(app_.tr("OK"), 250, 200, 90, [this](eng::Button& b) { heightOk(b); }).handle();
}

void EnterUserData::heightOk(eng::Button& ok) {
    app_.playSound(6);
    eng::TextField* f = field_.get();
    if (!f) return;
    const auto value = parseNumber(f->text());
    if (!value) return;
    switch (heightStage_) {
        case HeightStage::feet:
            // A value out of bounds returns with the stage unchanged, so the same question is
            // simply asked again.
            if (!acceptFeet(*value)) return;
            feet_ = *value;
            // The inches use the same field and button. The field is emptied so that the feet are
            // not read again as inches on the next tap.
            f->clear();
            heightStage_ = HeightStage::inches;
            if (eng::Text* p = prompt_.get()) p->setText(app_.tr("Enter now the inches"));
            return;
        case HeightStage::inches:
            if (!acceptInches(*value)) return;
            inches_ = *value;
            // The feet come from the earlier tap: 6 and then 0 give floor(182.88) = 182 cm. From
            // here on the budget and index work in centimetres, whichever unit was typed.
            heightCm_ = heightCmFromFeetInches(feet_, inches_);
            break;
        case HeightStage::centimetres:
            if (!acceptHeightCm(*value)) return;
            heightCm_ = *value;
            break;
        // No height field belongs to this stage yet, so there is nothing to accept.
        case HeightStage::unit:
            return;
    }
    // Reached from the inches and centimetres stages only, with heightCm_ already set.
    completeHeight(ok);
}

void EnterUserData::completeHeight(eng::Button& ok) {
    if (eng::TextField* f = field_.get()) f->releaseFocus();
    app_.settings.set("typeAltura", heightInFeet_ ? kTypeHeightFeetInches : kTypeHeightCm);
    // The typed feet and inches are stored as text as well, because heightCm_ is rounded down and
    // could not give them back exactly.
    if (heightInFeet_) app_.settings.set("userAlturaPiesPulgadas", feetInchesText(feet_, inches_));
    app_.settings.save();
    answered(ok, heightInFeet_ ? ", " + feetInchesText(feet_, inches_)
                               : ", " + formatShortest(heightCm_) + " cm ");
    leaveStep({{1000, {prompt_}}, {1200, {field_, ok_}}}, 1800, &EnterUserData::activityStep);
}

// ---- 5. Activity ----

void EnterUserData::activityStep() {
    showPrompt("Choose your daily activity");
    double y = 190;
    for (Activity a : {Activity::sedentary, Activity::light, Activity::moderate, Activity::intense}) {
        // The four buttons stand at y = 190, 260, 330 and 400, in the order of the enum list
        // above, which is also their order in choices_.
        choiceButton(app_.tr(activityKey(a)), y, [this](eng::Button& b) {
            app_.playSound(5);
            activityLabel_ = b.label();
            answered(b, ", " + activityLabel_);
            leaveStep({{1000, {prompt_}},
                       {1200, {choices_[0]}},
                       {1400, {choices_[1]}},
                       {1600, {choices_[2]}},
                       {1800, {choices_[3]}}},
                      2600, &EnterUserData::bmiStep);
        });
        y += 70;
    }
}

// ---- 6. BMI ----

void EnterUserData::bmiStep() {
    // Uses the kilograms rounded down: 70.8 kg at 175 cm counts as 70 / 3.0625, about 22.9.
    bmi_ = bmi(weight_.wholeKg, heightCm_);
    bmiClass_ = bmiClass(bmi_);
    idealText_ = idealWeightText(heightCm_, weightUnit_);

    eng::Image& plate = view().add<eng::Image>("assets/roundedBackVerde.png", 300, 100);
    plate.setPosition(160, 160);
    // The plate and its text are not among the controls that purposeStep() sends away. They stay
    // for the summary, which reuses the text, until letsGo() removes them.
    plate_ = plate.handle();
    eng::Text& text = view().add<eng::Text>(app_.tr(bmiBoxKey(bmiClass_)), "Bariol", 16, 280, 0,
                                            eng::TextAlign::centre, eng::Color::white());
    text.setPosition(160, 160);
    plateText_ = eng::handleOf(text);
    // Follows at once, with no leaveStep(), so the result and the purpose question share the
    // screen.
    purposeStep();
}

// ---- 7. Purpose ----

void EnterUserData::purposeStep() {
    showPrompt("Select your purpose", 245);
    double y = 300;
    for (Purpose p : {Purpose::lose, Purpose::keep, Purpose::gain}) {
        choiceButton(app_.tr(purposeKey(p)), y, [this](eng::Button& b) {
            app_.playSound(5);
            purposeLabel_ = b.label();
            answered(b, ", " + purposeLabel_);
            leaveStep({{800, {prompt_}}, {1000, {choices_[0]}}, {1200, {choices_[1]}}, {1400, {choices_[2]}}},
                      2000, &EnterUserData::budgetStep);
        });
        y += 64;
    }
}

// ---- 8. Budget and summary ----

void EnterUserData::budgetStep() {
    const Translations& t = app_.translations;
    BudgetInputs in;
    // Each label is compared with its translation in the current language, so this relies on the
    // language being the same as when the button was made.
    in.female = isFemaleLabel(sexLabel_, t, app_.language);
    in.age = age_;
    in.wholeKg = weight_.wholeKg;
    in.heightCm = heightCm_;
    in.activity = activityFromLabel(activityLabel_, t, app_.language);
    in.purpose = purposeFromLabel(purposeLabel_, t, app_.language);
    budget_ = dailyBudget(in);

    std::vector<WeightEntry> history;
    // With no stored table the history starts empty, and the weight just entered becomes its first
    // entry.
    if (const auto* stored = app_.settingsBox.find("tablaFechaPeso"))
        history = weightHistoryFromJson(*stored);
    const LocalDate today = localDate(app_.engine.clock().epochSeconds());
    // Appended before weightChange() is called, so the comparison takes in the new weight. The
    // history is saved before "Let's go" is tapped.
    appendWeight(history, {weightDateLabel(today.day, today.month), weight_.weightKg});
    app_.settings.set("tablaFechaPeso", toJson(history));
    app_.settings.save();
    const WeightChange change = weightChange(history);

    SummaryInputs s;
    s.bmi = bmi_;
    s.bmiClass = bmiClass_;
    s.unit = weightUnit_;
    s.wholeKg = weight_.wholeKg;
    // This is the number as typed, so it is in pounds only when s.unit says pounds.
    s.pounds = weight_.value;
    s.idealText = idealText_;
    if (eng::Text* text = plateText_.get()) {
        text->setFont("Bariol", 14);
        text->setText(profileSummary(s, t, app_.language));
    }

    eng::Text& title = view().add<eng::Text>(app_.tr(weightChangeTitleKey(change)), "Bariol-Light", 18, 300,
                                             0, eng::TextAlign::centre, eng::Color::black());
    title.setPosition(160, 240);
    eng::Text& advice = view().add<eng::Text>(app_.tr(weightChangeAdviceKey(change)), "Bariol", 16, 290, 0,
                                              eng::TextAlign::centre, eng::Color::black());
    // Both texts are placed by their centres, so half of each height is added. With a title 20
    // high and advice 60 high, y = 250 + 30 + 10 = 290, leaving a gap of 10 between them.
    advice.setPosition(160, 250 + advice.height() / 2 + title.height() / 2);
    eng::Button& go = smallButton(app_.tr("Let's go"), 160, 420, 200, [this](eng::Button& b) { letsGo(b); });
    // Kept apart from choices_, since these are removed directly by letsGo() and not through
    // leaveStep().
    summaryObjects_ = {title.handle(), advice.handle(), go.handle()};
}

// ---- 9. "Let's go" ----

void EnterUserData::letsGo(eng::Button& button) {
    app_.playSound(5);
    form_->take();
    pulse(app_, button, kPulseForm);
    Settings& s = app_.settings;
    // The sex, activity and purpose are stored as the translated labels that were tapped, not as
    // language-independent keys.
    s.set("userSex", sexLabel_);
    s.set("userEdad", age_);
    // Weight and index are stored as text with one decimal, while age, height and budget go in as
    // numbers; code that reads them back must keep to these types.
    s.set("userPeso", formatFixed1(weight_.weightKg));
    s.set("userPesoIdeal", idealText_);
    s.set("userBMI", formatFixed1(bmi_));
    s.set("rangoUserBMI", app_.tr(bmiClassKey(bmiClass_)));
    s.set("userEstatura", heightCm_);
    s.set("userActividad", activityLabel_);
    s.set("userFinalidad", purposeLabel_);
    s.set("userFGS", budget_);
    if (!s.save()) {
        // Not kept: the summary stays and "Let's go" can be tapped again.
        form_->giveBack();
        tellProfileNotSaved(app_);
        return;
    }
    // Set only after the save has succeeded, so a failed attempt does not change the running
    // budget.
    app_.sceneState.userFGS = budget_;
    // The delay leaves the button's pulse time to be seen before the summary goes.
    app_.stashedTimer(view(), 1200, [this] {
        for (eng::Handle<eng::Node>& h : summaryObjects_)
            if (eng::Node* n = h.get()) n->removeSelf();
        if (eng::Node* p = plate_.get()) p->removeSelf();
        if (eng::Node* t = plateText_.get()) t->removeSelf();
        // Scenes are removed with their module state reset before home opens, so state kept from
        // before the new profile is not carried over.
        app_.engine.scenes().removeAll(eng::ModuleState::reset);
        app_.gotoScene("homeView", eng::SceneEffect::fromLeft, 500);
    });
}

}  // namespace fg
