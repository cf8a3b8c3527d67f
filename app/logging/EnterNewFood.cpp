/*
 * Walks the user through entering a food by hand, one question at a time, and works out its
 * points. A tap on one of four ways goes through chooseWay, which either opens the scene for
 * picking foods or starts the questions with the name. Two ways then ask for three numbers and end
 * in finish; the manual way asks for unit, quantity and share and ends in onShareOk. Both ends
 * pass name, quantity, unit and points to the next scene. form_ holds the widgets of the current
 * question, while echo collects the answers on a ribbon that moves in step by step.
 */
#include "app/logging/EnterNewFood.h"

#include "app/core/Format.h"
#include "app/logging/BEnterNewFood.h"
#include "app/logging/NewFoodFgs.h"
#include "app/ui/Chrome.h"
#include "app/ui/Patterns.h"

namespace fg {

namespace {

using eng::Color;

const Color kPurple = Color::rgb255(97, 78, 170);
const Color kBlue = Color::rgb255(0, 122, 255);
const Color kGreen = Color::rgb255(159, 193, 110);

struct WayLook {
    double y;
    const char* icon;
    double iconWidth, iconHeight;
    const char* labelKey;
};
// The row index is cast to Way in chooseWay and also indexes ways_, so the rows must stay in the
// order of that enum.
constexpr WayLook kWays[] = {
    {140, "assets/icons/more buttons/seleccionarIcon.png", 30, 30, "Select"},
    {220, "assets/icons/more buttons/por.png", 24, 32, "Per serving"},
    {300, "assets/icons/more buttons/por.png", 24, 32, "With 100 gr"},
    {380, "assets/icons/more buttons/manual.png", 24, 24, "Manual way"},
};

constexpr double kWayLabelWidth = 140, kMinLabelSize = 14;

// `suffix` is what echo adds after the typed number; it goes through the translations only when
// `suffixIsKey` is set.
struct NumberLook {
    const char* promptKey;
    const char* suffix;
    bool suffixIsKey;
};
// Rows are grams, kcal and fat, in this order in both tables: the row index is also the slot in
// numbers_, which finish reads by position.
constexpr NumberLook kServingSteps[] = {
    {"Approximate grams a serving", " gr ", false},
    {"Kcal of a serving", " Kcal ", false},
    {"Fat of a serving", " fat ", true},
};
constexpr NumberLook kPer100gSteps[] = {
    {"Grams that you are going to eat", " gr ", false},
    {"Kcal of 100 gr", " Kcal ", false},
    {"Fat of 100 gr", " fat ", true},
};

// `code` is the unit passed on to the next scene, while `echo` is only shown on the ribbon.
struct UnitLook {
    double y;
    const char* labelKey;
    const char* code;
    const char* echo;
    bool echoIsKey;
};
constexpr UnitLook kUnits[] = {
    {230, "Serving", "po", "se", true},
    {300, "Grams", "gr", " gr ", false},
    {370, "Milliliters", "ml", " ml ", false},
    {440, "Ounces", "on", " on ", false},
};

// The echo ribbon waits beyond the right edge and steps in with every answer.
constexpr double kEchoX = 500, kEchoY = 120;
// The ribbon is 340 wide and placed by its centre, so the first answer brings its left edge to 500
// - 70 - 170 = 260 and the text's to 315 - 45 = 270, just inside it.
constexpr double kEchoStep = 70, kEchoTextStep = 45;
// Its text is laid left-aligned from a left edge that the first answer brings just inside the
// screen; the text moves less than the ribbon, so it stays on it. A text that would run past the
// right edge is set smaller.
constexpr double kEchoTextBox = 400, kEchoTextLeft = 315;
constexpr double kEchoTextX = kEchoTextLeft + kEchoTextBox / 2;
constexpr double kEchoRightLimit = 314, kEchoSize = 14, kEchoMinSize = 9;

constexpr double kPromptY = 200, kFieldY = 262;
constexpr double kOffScreenX = 500;
// Does nothing when the node is already gone, so exit can call it for every handle whatever step
// the screen was left in.
void removeNode(const eng::Handle<eng::Node>& h) {
    if (eng::Node* n = h.get()) n->removeSelf();
}

// The four ways start to leave at 400, 600, 800 and 1000 ms, and what follows begins at 1600. A
// longer gap or a further way needs a later kAnswersAtMs, or the first question appears among
// buttons still leaving.
constexpr int64_t kWayLeavesFromMs = 400, kWayLeaveGapMs = 200, kAnswersAtMs = 1600;

}  // namespace

// The echo ribbon and its text are built once, off screen, and stay for all the questions; the
// widgets of each question are made by form_ when its turn comes.
void EnterNewFood::create(const eng::SceneParams&) {
    form_.emplace(app_, view(), view(), StepSlide{.toX = [](const eng::Node&) { return kOffScreenX; }});
    buildWays();
    eng::Group& v = view();
    auto& ribbon = v.add<eng::Image>("assets/roundedBackLila.png", 340, 50);
    ribbon.setPosition(kEchoX, kEchoY);
    echoRibbon_ = eng::handleOf(ribbon);
    auto& text = v.add<eng::Text>("", "Bariol", 14, kEchoTextBox, 0, eng::TextAlign::left, Color::white());
    text.setPosition(kEchoTextX, kEchoY);
    echoText_ = eng::handleOf(text);
}

void EnterNewFood::buildWays() {
    for (size_t i = 0; i < 4; ++i) {
        const WayLook& w = kWays[i];
        eng::Group& g = view().add<eng::Group>();
        g.setPosition(160, w.y);
        auto& button = g.add<eng::Image>("assets/blankBtnLila.png", 200, 60);
        g.add<eng::Image>(w.icon, w.iconWidth, w.iconHeight).setPosition(-75, 0);
        // One line beside the icon: a long label is set smaller rather than wrapped off the button.
        auto& label = g.add<eng::Text>(app_.tr(w.labelKey), "Bariol", 24, kPurple);
        // Goes down one point at a time and measures again after each change. It stops at 14 even
        // if the label is still wider than 140.
        for (double size = 24; size > kMinLabelSize && label.measured().width > kWayLabelWidth; --size)
            label.setFont("Bariol", size - 1);
        label.setPosition(12, 0);
        button.setTapListener([this, i](const eng::TapEvent&) {
            chooseWay(static_cast<Way>(i));
            return true;
        });
        ways_[i] = eng::handleOf(g);
    }
}

void EnterNewFood::enter(const eng::SceneParams&) {
    showTabBar(app_, false);
    showBackButton(app_, true);
    setTitle(app_, app_.tr("New food"));

    // The ribbon is placed from the visible top of the screen rather than from y = 0, so it keeps
    // its distance to the edge on screens of other proportions.
    const double top = app_.engine.screen().screenOriginY();
    eng::Group& ribbon = view().add<eng::Group>();
    ribbon.setPosition(400, top + 45);
    ribbon.add<eng::Image>("assets/ribbonVerde.png", 240, 75);
    // The ribbon runs past the right edge: its text keeps to the part that shows.
    ribbon
        .add<eng::Text>(app_.tr("How are you going to calculate") + "\n" + app_.tr("the FGS?"), "Bariol", 18,
                        190, 0, eng::TextAlign::centre, Color::white())
        .setPosition(5, 0);
    // At rest the ribbon spans 95 to 335, while its text, 190 wide and 5 right of the centre,
    // spans 125 to 315.
    app_.stashedTransition(ribbon, {.time = 300, .easing = eng::Easing::inOutQuad, .x = 215.0});

    buildHelp();

    if (!app_.settings.flag("bocataStarter")) {
        HintOptions hint;
        hint.bubble = "assets/bocadilloVerde.png";
        hint.bubbleWidth = 250;
        hint.bubbleHeight = 200;
        hint.x = 170;
        hint.y = 260;
        hint.textKey = "First timer new food";
        hint.fontSize = 18;
        hint.textWidth = 190;
        hint.pulseScale = kPulseForm;
        hint.displayMs = 6000;
        // The callback holds the App and not the scene, so it needs nothing of this object when
        // the time is up.
        App* app = &app_;
        hint.onTimeUp = [app] { markHintShown(*app, "bocataStarter"); };
        firstTimer_ = hintBubble(app_, view(), hint);
    }
}

void EnterNewFood::buildHelp() {
    // A screen of 640 x 1136 pixels has room below the content: the button sits lower, still.
    const eng::Letterbox& screen = app_.engine.screen();
    const bool tall = screen.pixelWidth() == 640 && screen.pixelHeight() == 1136;
    const double y = tall ? 480 : 448;
    IconButtonOptions o;
    o.image = "assets/blankBtnVerde.png";
    o.pressedImage = "assets/blankBtnVerdeDown.png";
    o.width = 100;
    o.height = 50;
    o.box = boxes::tile;
    o.sound = 3;
    App* app = &app_;
    o.onRelease = [app] { app->engine.scenes().showOverlay("overlayNewFoodHelp"); };
    const IconButton b = iconButton(app_, view(), 60, y, o);
    helpImage_ = b.image;
    helpPressed_ = b.pressed;
    auto& text = view().add<eng::Text>(app_.tr("Help"), "Bariol", 28, kGreen);
    text.setPosition(60, y);
    helpText_ = eng::handleOf(text);
    // The text is a node of its own on top of the button, so both get the same pulse to move
    // together.
    if (!tall) {
        if (auto* img = helpImage_.get()) pulse(app_, *img, kPulseForm);
        pulse(app_, text, kPulseForm);
    }
}

void EnterNewFood::chooseWay(Way way) {
    // The buttons stay on screen for a while after the tap; this latch keeps a second tap from
    // starting another set of timers.
    if (chosen_) return;
    chosen_ = true;
    way_ = way;
    app_.playSound(5);
    // The first-timer bubble has said its piece: it would lie over the steps that follow. Its
    // timer still sets the flag when its time is up.
    if (eng::Group* bubble = firstTimer_.get())
        app_.engine.transitionTo(*bubble, {.time = 300, .alpha = 0.0});
    if (auto* g = ways_[static_cast<size_t>(way)].get()) pulse(app_, *g, kPulseForm);
    removeNode(helpImage_);
    removeNode(helpPressed_);
    removeNode(helpText_);
    for (size_t i = 0; i < ways_.size(); ++i) {
        // The timer keeps a handle, not a pointer, so it does not hold on to a group that has been
        // removed by the time it fires.
        eng::Handle<eng::Node> g(ways_[i].life());
        app_.stashedTimer(view(), kWayLeavesFromMs + kWayLeaveGapMs * static_cast<int64_t>(i),
                          [this, g] { form_->slideOut(g); });
    }
    app_.stashedTimer(view(), kAnswersAtMs, [this] {
        // Picking from the food tables needs no name or numbers, so this way leaves the screen
        // here; the other three go on with the questions.
        if (way_ == Way::select) {
            SceneState& s = app_.sceneState;
            s.consultando = false;
            // A dish still here was left in check-only mode or by the back action: start anew.
            s.selectedFoods.reset();
            s.textoTotal = "";
            app_.gotoScene("v1Elements", eng::SceneEffect::slideLeft, 400);
            return;
        }
        startAnswers();
    });
}

void EnterNewFood::startAnswers() {
    eng::Group& plate = view().add<eng::Group>();
    plate.setPosition(70, 125);
    plate.add<eng::Image>("assets/roundedBackLila.png", 250, 60);
    const char* key =
        way_ == Way::manual ? "You need to use your intuition" : "You need to use the nutrition facts label";
    plate.add<eng::Text>(app_.tr(key), "Bariol", 14, 170, 50, eng::TextAlign::left, Color::white())
        .setPosition(30, 0);
    hintPlate_ = eng::handleOf(plate);
    nameStep();
}

// Builds a question with one text field and an OK button; the caller supplies the look and what OK
// does. The handler has to check the input itself, since OK fires on an empty field too.
void EnterNewFood::showTypedStep(const TypedStepLook& look, std::function<void()> onOk) {
    form_->begin();
    form_->prompt(look.prompt, kPromptY, look.promptSize);
    const double gap = 10;
    // Field, gap and button share the 300 units from x = 10 to 310. With an OK of 80 the field is
    // 210 wide and spans 10 to 220, the button 230 to 310; with 120 the field spans 10 to 180 and
    // the button 190 to 310.
    const double fieldWidth = 300 - look.okWidth - gap;
    form_->field(look.keyboard, 10 + fieldWidth / 2, kFieldY, fieldWidth);

    eng::ButtonOptions o;
    o.label = "OK";
    o.font = "Bariol";
    o.fontSize = look.okFontSize;
    o.labelColor = kBlue;
    o.defaultFile = "assets/blankBtnVerde.png";
    o.overFile = "assets/blankBtnVerdeDown.png";
    o.width = look.okWidth;
    o.height = 50;
    form_->okHandle = eng::handleOf(form_->button(o, 310 - look.okWidth / 2, kFieldY,
                                                  [onOk = std::move(onOk)](eng::Button&) { onOk(); }));
}

void EnterNewFood::nameStep() {
    showTypedStep({app_.tr("Name of the food?"), eng::KeyboardType::defaultKeys, 24, 80, 26},
                  [this] { onNameOk(); });
}

void EnterNewFood::onNameOk() {
    app_.playSound(6);
    eng::TextField* field = form_->fieldHandle.get();
    if (!field || field->text().empty()) return;
    // Reached only with a name entered; an empty field returned above and leaves the question
    // open.
    form_->take();
    field->releaseFocus();
    // Copied before the field is removed below, since `field` points into that node.
    name_ = field->text();
    // The next question is built within this same call, so these widgets go at once instead of
    // sliding out as they do after the later answers.
    removeNode(form_->promptHandle);
    removeNode(form_->fieldHandle);
    removeNode(form_->okHandle);
    // The plate's slide is not stashed: it finishes even when the screen is left.
    if (eng::Group* plate = hintPlate_.get()) {
        // The plate is 250 wide, so at x = -150 its right edge is at -25, out of sight. The
        // completion callback captures nothing of the scene, which lets it run after the screen is
        // left.
        app_.engine.transitionTo(
            *plate,
            {.time = 1000, .x = -150.0, .onComplete = [](eng::Handle<eng::Node> h) { removeNode(h); }});
    }
    if (way_ != Way::manual) {
        numberStep(0);
        return;
    }
    HintOptions hint;
    hint.bubble = "assets/bocadilloGirado.png";
    hint.bubbleWidth = 280;
    hint.bubbleHeight = 150;
    hint.x = 140;
    hint.y = 130;
    hint.textKey = "Manual helper";
    hint.fontSize = 18;
    hint.textWidth = 220;
    hint.displayMs = 2000;
    hintBubble(app_, view(), hint);
    measureStep();
}

// `index` runs from 0 to 2 and picks the row of the table that belongs to way_; any way but
// perServing gets the per-100-gram prompts.
void EnterNewFood::numberStep(int index) {
    const NumberLook& look = (way_ == Way::perServing ? kServingSteps : kPer100gSteps)[index];
    showTypedStep({app_.tr(look.promptKey), eng::KeyboardType::decimal, 24, 120, 26},
                  [this, index] { onNumberOk(index); });
}

// An empty field is ignored, and text that cannot be read as a number replaces the prompt with a
// hint and keeps the question open. Only a readable number is stored and moves on.
void EnterNewFood::onNumberOk(int index) {
    app_.playSound(6);
    eng::TextField* field = form_->fieldHandle.get();
    if (!field || field->text().empty()) return;
    const std::optional<double> n = readLabelNumber(field->text());
    if (!n) {
        if (auto* p = form_->promptHandle.get()) p->setText(app_.tr("Enter only one decimal number"));
        return;
    }
    numbers_[static_cast<size_t>(index)] = *n;
    const NumberLook& look = (way_ == Way::perServing ? kServingSteps : kPer100gSteps)[index];
    // The ribbon shows the text as typed, not the parsed number: 30 as the first answer adds " 30
    // gr ".
    echo(" " + field->text() + (look.suffixIsKey ? app_.tr(look.suffix) : std::string(look.suffix)));
    leaveTypedStep([this, index] {
        if (index < 2)
            numberStep(index + 1);
        else
            finish();
    });
}

// Shared exit of the number and quantity questions: the prompt goes at 800 ms, the field and
// button at 1000, and `next` runs at 2000. The caller must have checked and stored the answer
// before, as nothing is read from the field here.
void EnterNewFood::leaveTypedStep(std::function<void()> next) {
    form_->take();
    if (auto* f = form_->fieldHandle.get()) f->releaseFocus();
    if (auto* ok = form_->okHandle.get()) pulse(app_, *ok, kPulseForm);
    form_->leave({{800, {form_->promptHandle}}, {1000, {form_->fieldHandle, form_->okHandle}}}, 2000,
                 std::move(next));
}

void EnterNewFood::measureStep() {
    form_->begin();
    form_->prompt(app_.tr("What kind of measure?"), 180);
    // The handles are addressed by their row in kUnits, so the list has to start empty.
    units_.clear();
    for (size_t i = 0; i < 4; ++i) {
        eng::Group& g = view().add<eng::Group>();
        g.setPosition(160, kUnits[i].y);
        auto& button = g.add<eng::Image>("assets/blankBtnLila.png", 200, 60);
        g.add<eng::Text>(app_.tr(kUnits[i].labelKey), "Bariol-Light", 22, 190, 0, eng::TextAlign::centre,
                         kBlue);
        button.setTapListener([this, i](const eng::TapEvent&) {
            onMeasure(i);
            return true;
        });
        units_.push_back(eng::handleOf(g));
    }
}

void EnterNewFood::onMeasure(size_t index) {
    // The unit buttons take up to 1600 ms to start leaving; without the latch a second tap would
    // echo another unit and queue another quantity question.
    if (unitChosen_) return;
    unitChosen_ = true;
    app_.playSound(5);
    const UnitLook& u = kUnits[index];
    if (auto* g = units_[index].get()) pulse(app_, *g, kPulseForm);
    unit_ = u.code;
    echo(u.echoIsKey ? app_.tr(u.echo) : std::string(u.echo));
    // form_ takes handles to plain nodes, so the group's handle is rebuilt as one from the same
    // life token.
    const auto unit = [this](size_t i) { return eng::Handle<eng::Node>(units_[i].life()); };
    form_->leave({{800, {form_->promptHandle}},
                  {1000, {unit(0)}},
                  {1200, {unit(1)}},
                  {1400, {unit(2)}},
                  {1600, {unit(3)}}},
                 2000, [this] { quantityStep(); });
}

void EnterNewFood::quantityStep() {
    showTypedStep({app_.tr("Quantity to consume"), eng::KeyboardType::decimal, 24, 120, 26},
                  [this] { onQuantityOk(); });
}

void EnterNewFood::onQuantityOk() {
    app_.playSound(6);
    eng::TextField* field = form_->fieldHandle.get();
    if (!field || field->text().empty()) return;
    const std::optional<double> q = readManualQuantity(field->text());
    if (!q) {
        if (auto* p = form_->promptHandle.get()) p->setText(app_.tr("Enter only one decimal number"));
        return;
    }
    quantity_ = *q;
    // The unit was echoed first, so the quantity goes before it: 150 in front of " gr " reads "150
    // gr ".
    echo(field->text() + " ", /*inFront=*/true);
    leaveTypedStep([this] { shareStep(); });
}

void EnterNewFood::shareStep() {
    // The share may have decimals (2.5 %): the decimal keyboard, so the point is not lost.
    showTypedStep({app_.tr("How many FGS"), eng::KeyboardType::decimal, 18, 120, 22},
                  [this] { onShareOk(); });
}

void EnterNewFood::onShareOk() {
    app_.playSound(6);
    eng::TextField* field = form_->fieldHandle.get();
    if (!field) return;
    const std::optional<double> share = readSharePercent(field->text());
    // An unreadable share leaves the question open with its prompt unchanged; here the empty field
    // is judged by readSharePercent too.
    if (!share) return;
    form_->take();
    field->releaseFocus();
    if (auto* ok = form_->okHandle.get()) pulse(app_, *ok, kPulseForm);
    // The share is turned into points with the user's own figure from the scene state, as it
    // stands at this moment.
    fgs_ = manualShareFgs(*share, app_.sceneState.userFGS);
    echo(" " + field->text() + "%");
    // The wait of 1000 ms lets the last echo finish, whose text moves for 800 ms, before the scene
    // changes.
    app_.stashedTimer(view(), 1000, [this] {
        app_.gotoScene(kBEnterNewFood, eng::SceneEffect::slideLeft, 400,
                       {.var1 = name_, .var2 = quantity_, .var3 = unit_, .var4 = fgs_});
    });
}

void EnterNewFood::finish() {
    const double grams = numbers_[0], kcal = numbers_[1], fat = numbers_[2];
    // The grams of a serving do not enter its points, which come from kcal and fat alone; per 100
    // grams they are needed to scale to what is eaten. In both cases they are passed on as the
    // quantity.
    fgs_ = way_ == Way::perServing ? servingFgs(kcal, fat) : per100gFgs(grams, kcal, fat);
    app_.gotoScene(kBEnterNewFood, eng::SceneEffect::slideLeft, 400,
                   {.var1 = name_, .var2 = grams, .var3 = "gr", .var4 = fgs_});
}

void EnterNewFood::echo(const std::string& text, bool inFront) {
    eng::Text* t = echoText_.get();
    eng::Image* r = echoRibbon_.get();
    if (!t || !r) return;
    t->setText(inFront ? text + t->text() : t->text() + text);
    ++echoMoves_;
    // The room grows with each answer as the text's left edge moves in: 314 - 270 = 44 after the
    // first, then 89, then 134.
    const double room = kEchoRightLimit - (kEchoTextLeft - kEchoTextStep * echoMoves_);
    // A wrapped box reports its own width, so the line is measured on a hidden probe.
    auto& probe = view().add<eng::Text>(t->text(), "Bariol", kEchoSize);
    probe.setVisible(false);
    double size = kEchoSize;
    // Sizes 14 down to 10 are measured. If none fits, the loop ends at 9, which is used without
    // measuring.
    for (; size > kEchoMinSize; --size) {
        probe.setFont("Bariol", size);
        if (probe.measured().width <= room) break;
    }
    probe.removeSelf();
    t->setFont("Bariol", size);
    // Targets are computed from the number of answers, not from the current position, so a move
    // that starts while the previous one still runs ends in the right place.
    app_.stashedTransition(*r, {.time = 600, .x = kEchoX - kEchoStep * echoMoves_});
    app_.stashedTransition(*t, {.time = 800, .x = kEchoTextX - kEchoTextStep * echoMoves_});
}

void EnterNewFood::overlayBegan(const std::string&) {
    if (auto* t = helpText_.get()) t->setVisible(false);
}

void EnterNewFood::overlayEnded(const std::string&) {
    // The label may have been removed by chooseWay in the meantime; the handle is then empty and
    // only the bars are restored.
    if (auto* t = helpText_.get()) t->setVisible(true);
    showBackButton(app_, true);
    showTagAndTitle(app_, true);
}

void EnterNewFood::exit() {
    if (auto* f = form_->fieldHandle.get()) f->releaseFocus();
    removeNode(echoRibbon_);
    removeNode(echoText_);
    removeNode(form_->promptHandle);
    removeNode(form_->fieldHandle);
    removeNode(form_->okHandle);
    for (auto& u : units_) removeNode(u);
    // Pending timers capture this scene: the one at 1600 ms, for instance, would otherwise start
    // the questions or change the scene after the screen was left.
    app_.cancelAllTimers();
    app_.cancelAllTransitions();
    showBackButton(app_, true);
    showTagAndTitle(app_, true);  // in case the screen is left with its help still up
}

}  // namespace fg
