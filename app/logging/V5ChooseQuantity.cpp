#include "app/logging/V5ChooseQuantity.h"

#include "app/logging/V6Summary.h"
#include "app/ui/Patterns.h"
#include "engine/widgets/Theme.h"

namespace fg {

namespace {
constexpr double kStripY = 90, kPromptY = 140, kRowY = 200;
constexpr double kFieldX = 55, kMeasureX = 150, kOkX = 255;
constexpr int64_t kHintMs = 2000;
// The hint's bubble, as wide as fits between the measure button and the right edge, and where
// its tail tip points: just right of the button's centre, in its lower half below the label.
constexpr double kHintWidth = 180, kHintHeight = 170;
constexpr double kHintTipDx = 5, kHintTipY = kRowY + 13;
constexpr double kMeasureTextWidth = 64;  // inside the 70-point button
}  // namespace

void V5ChooseQuantity::create(const V5ChooseQuantityParams& params) {
    var1_ = params.var1;
    var2_ = params.var2;
    var3_ = params.var3;
    food_ = params.chosenFood;
    measures_ = parseMeasures(int(food_.nMeasure), food_.measure, food_.quantity);
    position_ = firstMeasureShown(int(measures_.size()));

    eng::Group& v = view();
    v.add<eng::Image>("assets/roundedBackLila.png", 320, 50).setPosition(160, kStripY);
    eng::Text& title = v.add<eng::Text>(var1_ + " " + var2_ + " " + var3_, "Bariol", 18, 300, 0,
                                        eng::TextAlign::centre, eng::Color::white());
    title.setPosition(160, kStripY);
    fitToBox(title, 300, 46);

    eng::Text& prompt = v.add<eng::Text>(app_.tr("Quantity to eat?"), "Bariol-Light", 24, 300, 0,
                                         eng::TextAlign::centre, eng::Color::black());
    prompt.setPosition(160, kPromptY);
    prompt_ = eng::handleOf(prompt);
    pulse(app_, prompt, kPulseForm);

    // The field may outlive the app object when everything is torn down at the end of a run, so its
    // keyboard host holds the engine, which outlives every display object.
    eng::Engine& engine = app_.engine;
    const eng::TextInputHost host{
        [&engine](std::weak_ptr<eng::TextInputSink> s) { engine.focusTextInput(std::move(s)); },
        [&engine] { engine.clearTextInput(); }};
    eng::TextField& field = v.add<eng::TextField>(app_.widgets, host, 80, 40, eng::KeyboardType::decimal);
    field.setPosition(kFieldX, kRowY);
    field.onSubmitted = [this](eng::TextField&) { ok(); };
    field_ = eng::handleOf(field);

    eng::Image& mb = v.add<eng::Image>("assets/blankBtnVerde.png", 70, 50);
    mb.setPosition(kMeasureX, kRowY);
    mb.setTapListener([this](const eng::TapEvent&) {
        nextMeasure();
        return true;
    });
    measureButton_ = eng::handleOf(mb);
    const std::string shown = measures_.empty() ? "" : measures_[size_t(position_ - 1)].name;
    eng::Text& mt = v.add<eng::Text>(shown, "Bariol", 26, eng::theme::kBlue);
    mt.setPosition(kMeasureX, kRowY);
    fitLine(mt, kMeasureTextWidth, 26);
    measureText_ = eng::handleOf(mt);

    eng::Image& okb = v.add<eng::Image>("assets/blankBtnVerde.png", 90, 50);
    okb.setPosition(kOkX, kRowY);
    okb.setTapListener([this](const eng::TapEvent&) {
        ok();
        return true;
    });
    okButton_ = eng::handleOf(okb);
    eng::Text& okt = v.add<eng::Text>("OK", "Bariol", 26, eng::theme::kBlue);
    okt.setPosition(kOkX, kRowY);
    okText_ = eng::handleOf(okt);

    ribbon_ = buildRibbon(app_, v, "assets/ribbonVerde.png", app_.tr("Choose"), app_.tr("quantity"));

    if (!app_.settingsBox.has("bocadilloCantidad")) {
        // Below the measure row (above it the bubble would hide the title strip and the prompt),
        // turned both ways so its tail rises to the measure button. The turned bubble's tail tip
        // lies 0.4 of its width from its centre and 4 points inside its bottom edge; turned, that
        // is left of and above the centre, which puts the tip on the button's lower half.
        auto hint = hintBubble(app_, v,
                               {.bubble = "assets/bocadilloGirado.png",
                                .bubbleWidth = kHintWidth,
                                .bubbleHeight = kHintHeight,
                                .x = kMeasureX + kHintTipDx + 0.4 * kHintWidth,
                                .y = kHintTipY + kHintHeight / 2 - 4,
                                .textKey = "Tap to choose the kind of quantity.",
                                .fontSize = 17,
                                .textWidth = kHintWidth - 40,
                                .displayMs = kHintMs,
                                .onTimeUp = [&app = app_] { markHintShown(app, "bocadilloCantidad"); }});
        if (eng::Group* g = hint.get(); g && g->numChildren() > 1) {
            g->child(0).setScale(-1, -1);
            // The text sits in the middle of the bubble's body, below the tail.
            g->child(1).setPosition(0, kHintHeight * 0.11);
        }
    }
    field.focus();
}

void V5ChooseQuantity::enter(const V5ChooseQuantityParams&) {
    enterChooserStep(app_, ribbon_);
}

void V5ChooseQuantity::exit() {
    if (auto* f = field_.get()) f->releaseFocus();
    exitChooserStep(app_);
}

std::string V5ChooseQuantity::measureShown() const {
    const eng::Text* t = measureText_.get();
    return t ? t->text() : "";
}

void V5ChooseQuantity::nextMeasure() {
    if (done_ || measures_.empty()) return;
    app_.playSound(3);
    position_ = fg::nextMeasure(position_, int(measures_.size()));
    if (auto* t = measureText_.get()) {
        t->setText(measures_[size_t(position_ - 1)].name);
        fitLine(*t, kMeasureTextWidth, 26);
        pulse(app_, *t, kPulseForm);
    }
    if (auto* b = measureButton_.get()) pulse(app_, *b, kPulseForm);
}

void V5ChooseQuantity::ok() {
    eng::TextField* field = field_.get();
    if (done_ || !field || field->text().empty()) return;
    app_.playSound(6);
    const std::optional<double> quantity = readQuantity(field->text());
    if (!quantity) {
        if (auto* p = prompt_.get()) p->setText(app_.tr("Enter only one decimal number"));
        return;
    }
    done_ = true;
    field->releaseFocus();
    if (auto* b = okButton_.get()) pulse(app_, *b, kPulseForm);
    if (auto* t = okText_.get()) pulse(app_, *t, kPulseForm);
    const Measure m = measures_.empty() ? Measure{} : measures_[size_t(position_ - 1)];
    app_.gotoScene(kV6Summary, eng::SceneEffect::slideLeft, kStepSlideMs,
                   {.var1 = var1_,
                    .var2 = var2_,
                    .var3 = var3_,
                    .chosenFood = food_,
                    .var4 = *quantity,
                    .var5 = m.name,
                    .var6 = m.name,
                    .var7 = m.referenceText});
}

}  // namespace fg
