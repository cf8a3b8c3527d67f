#include "app/diary/EnterNewExercise.h"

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
constexpr double kIntensityTopY = 250, kIntensityStep = 70;
constexpr Intensity kIntensities[] = {Intensity::low, Intensity::medium, Intensity::high};
const eng::Color kButtonLabel = eng::Color::rgb255(60, 110, 40);

// The stored weight: a "%.1f" text as the profile writes it, or a number.
double storedWeight(const App& app) {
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
    content_ = &v.add<eng::Group>();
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
    showTag(app_, true);
    if (auto* f = field_.get()) f->releaseFocus();
    if (content_) content_->clear();
    app_.cancelAllTransitions();
    app_.cancelAllTimers();
}

eng::Text& EnterNewExercise::prompt(const std::string& text, bool pops) {
    eng::Text& t = content_->add<eng::Text>(text, "Bariol-Light", 24, 300, 0, eng::TextAlign::centre,
                                            eng::Color::black());
    t.setPosition(160, kPromptY);
    if (pops) {
        t.setScale(0.1, 0.1);
        pulse(app_, t, kPulseForm);
    }
    prompt_ = eng::handleOf(t);
    return t;
}

eng::TextField& EnterNewExercise::field(eng::KeyboardType keyboard) {
    // The keyboard focus goes through the engine itself, which outlives the app: a field still
    // focused when the app shuts down gives the keyboard back to an engine that is still there.
    eng::Engine& engine = app_.engine;
    eng::TextInputHost host{[&engine](std::weak_ptr<eng::TextInputSink> sink) { engine.focusTextInput(std::move(sink)); },
                            [&engine] { engine.clearTextInput(); }};
    eng::TextField& f = content_->add<eng::TextField>(app_.widgets, host, 100, 50, keyboard);
    f.setPosition(105, kFieldRowY);
    f.focus();
    field_ = eng::handleOf(f);
    return f;
}

eng::Button& EnterNewExercise::greenButton(const std::string& label, double x, double y, double width,
                                           double height, eng::ButtonHandler onRelease) {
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
    o.onRelease = std::move(onRelease);
    eng::Button& b = content_->add<eng::Button>(app_.widgets, o);
    b.setPosition(x, y);
    return b;
}

void EnterNewExercise::leave(eng::Node& node) {
    app_.stashedTransition(node, {.x = kLeftX, .onComplete = [](eng::Handle<eng::Node> h) {
                                      if (eng::Node* n = h.get()) n->removeSelf();
                                  }});
}

void EnterNewExercise::after(int64_t ms, std::function<void()> fn) {
    app_.stashedTimer(view(), ms, std::move(fn));
}

// Step 1: the name.
void EnterNewExercise::startNameStep() {
    prompt(app_.tr("Enter the name of the exercise"));
    field(eng::KeyboardType::defaultKeys);
    ok_ = eng::handleOf(greenButton("OK", 235, kFieldRowY, 120, 50, [this](eng::Button&) { acceptName(); }));
}

void EnterNewExercise::acceptName() {
    if (nameTaken_) return;
    app_.playSound(6);
    eng::TextField* f = field_.get();
    if (!f || f->text().empty()) return;
    nameTaken_ = true;
    name_ = f->text();
    f->releaseFocus();
    eng::Button* ok = ok_.get();
    if (ok) {
        ok->setOnRelease({});
        pulse(app_, *ok, kPulseForm);
    }

    // The name rides in on a green band from the right and stays until the screen is left.
    eng::Image& band = content_->add<eng::Image>("assets/roundedBackVerde.png", 320, 50);
    band.setPosition(160 + 320, kNameBandY);
    app_.stashedTransition(band, {.x = 160.0});
    eng::Text& name = content_->add<eng::Text>(name_, "Bariol", 24, eng::Color::white());
    name.setAnchorFraction(0, 0.5);
    const double left = 160.0 - 4.0 * static_cast<double>(name_.size());
    name.setPosition(left + 320, kNameBandY);
    app_.stashedTransition(name, {.x = left});

    after(800, [this] {
        if (auto* p = prompt_.get()) leave(*p);
    });
    after(1000, [this] {
        if (auto* fl = field_.get()) leave(*fl);
        if (auto* b = ok_.get()) leave(*b);
    });
    after(2000, [this] { startMinutesStep(); });
}

// Step 2: the minutes.
void EnterNewExercise::startMinutesStep() {
    prompt(app_.tr("Minutes of") + name_ + "?");
    field(eng::KeyboardType::number);
    ok_ = eng::handleOf(greenButton("OK", 235, kFieldRowY, 120, 50, [this](eng::Button&) { acceptMinutes(); }));
}

void EnterNewExercise::acceptMinutes() {
    if (minutesTaken_) return;
    app_.playSound(6);
    eng::TextField* f = field_.get();
    if (!f) return;
    const std::optional<double> minutes = readExerciseMinutes(f->text());
    if (!minutes) return;
    minutesTaken_ = true;
    minutes_ = *minutes;
    f->releaseFocus();
    if (eng::Button* ok = ok_.get()) {
        ok->setOnRelease({});
        pulse(app_, *ok, kPulseForm);
    }
    after(1000, [this] {
        if (auto* p = prompt_.get()) leave(*p);
    });
    after(1200, [this] {
        if (auto* fl = field_.get()) leave(*fl);
        if (auto* b = ok_.get()) leave(*b);
    });
    after(1800, [this] { startIntensityStep(); });
}

// Step 3: the intensity.
void EnterNewExercise::startIntensityStep() {
    prompt(app_.tr("Intensity of exercise?"));
    for (size_t i = 0; i < 3; ++i) {
        const Intensity level = kIntensities[i];
        eng::Button& b = greenButton(app_.tr(intensityKey(level)), 160, kIntensityTopY + kIntensityStep * static_cast<double>(i),
                                     200, 60, [this, level](eng::Button&) { chooseIntensity(level); });
        intensityButtons_[i] = eng::handleOf(b);
    }
}

void EnterNewExercise::chooseIntensity(Intensity intensity) {
    if (intensityTaken_) return;
    intensityTaken_ = true;
    app_.playSound(5);
    intensity_ = intensity;
    for (size_t i = 0; i < 3; ++i) {
        eng::Button* b = intensityButtons_[i].get();
        if (!b) continue;
        b->setOnRelease({});
        if (kIntensities[i] == intensity) pulse(app_, *b, kPulseForm);
    }
    after(1000, [this] {
        if (auto* p = prompt_.get()) leave(*p);
    });
    for (size_t i = 0; i < 3; ++i)
        after(1200 + 200 * static_cast<int64_t>(i), [this, i] {
            if (auto* b = intensityButtons_[i].get()) leave(*b);
        });
    after(2000, [this] { showResult(); });
}

void EnterNewExercise::showResult() {
    fgs_ = exerciseFgs(storedWeight(app_), minutes_, intensity_);
    app_.settings.set("exerciseMin", minutes_);
    app_.settings.save();

    prompt(app_.tr("Gained % with exercise"), /*pops=*/false);
    eng::Image& circle = content_->add<eng::Image>("assets/circuloVerdeLiso.png", 100, 100);
    circle.setPosition(160, 280);
    circle.setScale(0.1, 0.1);
    pulse(app_, circle, kPulseForm);
    const double share = percentOfBudget(fgs_, app_.sceneState.userFGS);
    eng::Text& shareText = content_->add<eng::Text>(formatFixed0(share) + "%", "Bariol", 30, eng::Color::white());
    shareText.setPosition(160, 280);
    shareText.setScale(0.1, 0.1);
    pulse(app_, shareText, kPulseForm);

    eng::Handle<eng::Image> circleHandle = eng::handleOf(circle);
    eng::Handle<eng::Text> shareHandle = eng::handleOf(shareText);
    ok_ = eng::handleOf(greenButton(app_.tr("Let's go"), 160, 390, 120, 50, [this, circleHandle, shareHandle](eng::Button&) {
        if (goTaken_) return;
        goTaken_ = true;
        app_.playSound(5);
        if (eng::Button* b = ok_.get()) {
            b->setOnRelease({});
            pulse(app_, *b, kPulseForm);
        }
        after(1000, [this, circleHandle, shareHandle] {
            if (auto* p = prompt_.get()) p->removeSelf();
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
