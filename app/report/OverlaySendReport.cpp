/*
 * Walks through day choice, name, address, upload and result, with step_ deciding which grid taps
 * and replies still count. The grid is redrawn for each month while selected_ keeps the choice
 * across months. ask() puts up a question and hands the typed text to a callback; an accepted text
 * starts the exit animations and a timer from later() that begins the next step. send() gathers
 * the database figures, posts the document and leaves the reply to showOutcome(). exit() cancels
 * the timers and moves step_ on, which keeps a closed overlay from going further.
 */
#include "app/report/OverlaySendReport.h"

#include "app/achievements/CheckAchievements.h"
#include "app/core/Bmi.h"
#include "app/store/DbFunctions.h"
#include "app/ui/Chrome.h"
#include "app/ui/MonthGrid.h"
#include "app/ui/Patterns.h"
#include "app/ui/TitleSlide.h"
#include "engine/display/Rect.h"
#include "engine/widgets/Button.h"

namespace fg {

namespace {

constexpr double kPromptY = 130;
constexpr double kFieldY = 190;
constexpr double kRibbonY = 75;
const eng::Color kBlue = eng::Color::rgb255(0, 122, 255);
const eng::Color kSelectedFill = eng::Color::rgb255(196, 128, 202, 0.4 * 255);

}  // namespace

void OverlaySendReport::create(const eng::SceneParams&) {
    (void)fillMissingBmi(app_.settingsBox, app_.translations, app_.language);
    // Both dates must be set before buildGrid(), which queries and draws the month in shown_ and
    // passes today_ to the grid.
    today_ = localDate(app_.engine.clock().epochSeconds());
    shown_ = {today_.year, today_.month};
    buildGrid();
    // Shown at every opening; 2 s on, the calendar's first-timer hint counts as seen as well.
    HintOptions o;
    o.bubble = "assets/bocadillo.png";
    o.bubbleWidth = 250;
    o.bubbleHeight = 200;
    o.x = 175;
    o.y = 250;
    o.textKey = "Select the days you want";
    o.fontSize = 18;
    o.textWidth = 190;
    o.pulseScale = kPulseForm;
    o.displayMs = 2000;
    // Captures the app instead of the overlay, so the callback reads nothing of an overlay that
    // may be gone by then.
    o.onTimeUp = [&app = app_] { markHintShown(app, "bocataCalendar"); };
    // Lives in the content group, so changing the month or moving on to the name removes the
    // bubble along with the grid.
    eng::Handle<eng::Group> hint = hintBubble(app_, content(), o);
    if (eng::Group* h = hint.get())
        h->add<eng::Image>("assets/dedo.png", 178 * 0.6, 239 * 0.6).setPosition(-60, 120);
}

void OverlaySendReport::enter(const eng::SceneParams&) {
    showBackButton(app_, false);
    showTabBar(app_, false);
    slideTitle(app_, false, 0);
}

void OverlaySendReport::exit() {
    // Nothing pending may run once the overlay is closing: no later step, no upload.
    for (const eng::TimerId& id : timers_) app_.engine.animator().cancel(id);
    timers_.clear();
    if (auto* f = field_.get()) f->releaseFocus();
    // The grid handlers require Step::grid and showOutcome() requires Step::sending, so from here
    // on late taps on the grid and a late reply change nothing.
    step_ = Step::result;
    showTabBar(app_, true);
}

void OverlaySendReport::close() {
    if (app_.engine.scenes().isOverlayShowing()) app_.engine.scenes().hideOverlay();
}

// The waits between steps go through here, because exit() can only cancel the timers whose ids are
// kept in timers_.
void OverlaySendReport::later(int64_t ms, std::function<void()> fn) {
    timers_.push_back(eng::Scene::after(ms, std::move(fn)));
}

// --- The grid step ---------------------------------------------------------------------------

void OverlaySendReport::buildGrid() {
    if (auto* old = content_.get()) old->removeSelf();
    eng::Group& g = view().add<eng::Group>();
    content_ = eng::handleOf(g);
    g.add<eng::Rect>(320, 480, eng::Color::white()).setPosition(160, 240);

    monthGridButton(app_, g, app_.tr("Back"), 75, 40, 10, 25, [this] {
        app_.playSound(2);
        close();
    });
    eng::Text& count =
        g.add<eng::Text>("", "bariol", 20, 220, 0, eng::TextAlign::centre, eng::Color::black());
    count.setPosition(205, 45);
    countLabel_ = eng::handleOf(count);
    updateCount();

    const auto [first, last] = monthGridDays(shown_);
    const std::vector<int64_t> days = dbFunctions::daysWithEntries(first, last, *app_.db);
    // Covers only the grid now shown, which is enough for toggle(), as only its cells can be
    // tapped; selected_ may hold days of other months too.
    marked_ = std::set<int64_t>(days.begin(), days.end());
    MonthGridOptions o;
    o.shown = shown_;
    o.today = today_;
    o.marked = marked_;
    o.fillOf = [this](const CalendarCell& cell) -> std::optional<eng::Color> {
        if (selected_.count(dayNumber(cell.date))) return kSelectedFill;
        return std::nullopt;
    };
    o.onTap = [this](const CalendarCell& cell, eng::Rect& fill) { toggle(cell, fill); };
    drawMonthGrid(app_, g, o);

    monthGridButton(app_, g, "<<", 60, 50, 10, 480 - 55, [this] { stepMonth(false); });
    monthGridButton(app_, g, ">>", 60, 50, 75, 480 - 55, [this] { stepMonth(true); });
    IconButtonOptions ok;
    ok.image = "assets/blankBtnVerde.png";
    ok.pressedImage = "assets/blankBtnVerdeDown.png";
    ok.width = 100;
    ok.height = 50;
    ok.box = boxes::plusMinus70;
    ok.sound = 2;
    ok.onRelease = [this] { gridOk(); };
    iconButton(app_, g, 260, 480 - 30, ok);
    // A box of its own, so the longer "Select at least 1 day" keeps clear of ">>" and the edge.
    eng::Text& okText = g.add<eng::Text>("OK", "Bariol", 22, 110, 50, eng::TextAlign::centre, kBlue);
    okText.setMinSize(11);
    okText.setPosition(260, 480 - 30);
    okLabel_ = eng::handleOf(okText);
}

void OverlaySendReport::updateCount() {
    if (auto* t = countLabel_.get())
        t->setText(app_.tr("Selected days") + ": " + std::to_string(selected_.size()));
}

void OverlaySendReport::toggle(const CalendarCell& cell, eng::Rect& fill) {
    if (step_ != Step::grid) return;
    const int64_t day = dayNumber(cell.date);
    if (!marked_.count(day)) return;  // only days with entries can be chosen
    // erase() returns how many elements it removed: 1 means the day was chosen and this tap
    // withdraws it, 0 means it is new. Tapping one day twice takes the count from 0 to 1 and back
    // to 0, and the cell gets its calendar colour again.
    if (selected_.erase(day)) {
        fill.setFill(monthCellColour(cell.fill));
    } else {
        selected_.insert(day);
        fill.setFill(kSelectedFill);
    }
    updateCount();
}

void OverlaySendReport::stepMonth(bool forward) {
    if (step_ != Step::grid) return;
    app_.playSound(6);
    // shown_ moves first, since buildGrid() reads the month from it. The selection is untouched,
    // so the count carries over.
    shown_ = forward ? nextMonth(shown_) : previousMonth(shown_);
    buildGrid();
}

void OverlaySendReport::gridOk() {
    if (step_ != Step::grid) return;
    if (selected_.empty()) {
        if (auto* t = okLabel_.get()) {
            t->setText(app_.tr("Select at least 1 day"));
            pulse(app_, *t, kPulseForm, 0, /*stashed=*/false);
        }
        return;
    }
    if (auto* t = okLabel_.get()) t->setText(std::to_string(selected_.size()));
    // The grid handlers stop answering once step_ has changed. The new group then serves the name,
    // address, sending and result steps without being rebuilt, so objects of a finished step must
    // leave on their own.
    step_ = Step::name;
    if (auto* old = content_.get()) old->removeSelf();
    eng::Group& g = view().add<eng::Group>();
    content_ = eng::handleOf(g);
    g.add<eng::Rect>(320, 480, eng::Color::white()).setPosition(160, 240);
    buildHeader();
    ask("Enter your name", [this](const std::string& text) {
        // name_ has to be set first, as acceptText() writes it on the ribbon.
        name_ = text;
        acceptText(/*withRibbon=*/true);
        // The wait outlasts the exit animations: the prompt is gone at 800 + 500 = 1300 ms, the
        // field and the button at 1000 + 500 = 1500 ms, and the next question takes their place at
        // 2000 ms.
        later(2000, [this] {
            step_ = Step::email;
            ask("Enter your email", [this](const std::string& address) {
                if (!emailLooksValid(address)) {
                    // A refused address skips acceptText(), so accepting_ stays false, the field
                    // keeps its text and OK can be tapped again.
                    if (auto* p = prompt_.get()) p->setText(app_.tr("Error in the email address"));
                    return;
                }
                email_ = address;
                if (auto* p = prompt_.get()) p->setText(app_.tr("Email address OK"));
                acceptText(/*withRibbon=*/false);
                later(2000, [this] { send(); });
            });
        });
    });
}

// --- The name and e-mail steps ---------------------------------------------------------------

void OverlaySendReport::buildHeader() {
    eng::Group& g = content();
    g.add<eng::Image>("assets/roundedBackLila.png", 320, 50).setPosition(160, 25);
    g.add<eng::EmbossedText>(app_.tr("Send a report to your email"), "Bariol", 15, 240, 0,
                             eng::TextAlign::centre, eng::Color::white())
        .setPosition(130, 25);
    IconButtonOptions back;
    back.image = "assets/blankBtnVerde.png";
    back.pressedImage = "assets/blankBtnVerdeDown.png";
    back.width = 60;
    back.height = 40;
    back.box = boxes::tile;
    back.sound = 4;
    back.onRelease = [this] { close(); };
    iconButton(app_, g, 285, 25, back);
    g.add<eng::Text>(app_.tr("Back"), "Bariol", 20, kBlue).setPosition(285, 25);
    // Waits beyond the right edge until the name comes in with it.
    eng::Image& ribbon = g.add<eng::Image>("assets/roundedBackVerde.png", 320, 50);
    ribbon.setPosition(320 + 160, kRibbonY);
    ribbon_ = eng::handleOf(ribbon);
}

eng::Text& OverlaySendReport::setPrompt(const std::string& key, bool pops) {
    eng::Text& t = content().add<eng::Text>(app_.tr(key), "Bariol", 24, 300, 80, eng::TextAlign::centre,
                                            eng::Color::black());
    t.setMinSize(14);  // the refusal of an address is two lines in most languages
    t.setPosition(160, kPromptY);
    if (pops) {
        t.setScale(0.1, 0.1);
        pulse(app_, t, kPulseForm, 0, /*stashed=*/false);
    }
    prompt_ = eng::handleOf(t);
    return t;
}

eng::TextField& OverlaySendReport::makeField() {
    eng::TextField& f = content().add<eng::TextField>(app_.widgets, app_.textInputHost(), 160, 50);
    f.setPosition(95, kFieldY);
    f.focus();
    field_ = eng::handleOf(f);
    return f;
}

// Builds prompt, field and OK button and overwrites their handles, so the previous question's
// objects must already be on their way out. Clearing accepting_ makes the new button answer, since
// okTapped() is shared by both questions.
void OverlaySendReport::ask(const std::string& promptKey, std::function<void(const std::string&)> onText) {
    onText_ = std::move(onText);
    accepting_ = false;
    setPrompt(promptKey, true);
    makeField();
    IconButtonOptions ok;
    ok.image = "assets/blankBtnVerde.png";
    ok.pressedImage = "assets/blankBtnVerdeDown.png";
    ok.width = 100;
    ok.height = 50;
    ok.box = boxes::tile;
    ok.onRelease = [this] { okTapped(); };
    okImage_ = iconButton(app_, content(), 250, kFieldY, ok).image;
    eng::Text& label = content().add<eng::Text>("OK", "Bariol", 26, kBlue);
    label.setPosition(250, kFieldY);
    okLabel_ = eng::handleOf(label);
}

void OverlaySendReport::okTapped() {
    if (accepting_) return;  // the button stops listening once a text is taken
    app_.playSound(6);
    eng::TextField* f = field_.get();
    if (!f || f->text().empty()) return;
    if (onText_) {
        auto handler = onText_;
        handler(f->text());
    }
}

// Accepts null, because a handle may have lost its object by the time the step's timer fires. The
// shift is relative: a prompt centred at 160 ends at 560, past the 320 wide screen, and is then
// removed so that it does not linger in the group.
void OverlaySendReport::slideOffRight(eng::Node* node) {
    if (!node) return;
    transitionTo(*node, {.time = 500,
                         .easing = eng::Easing::inOutQuad,
                         .x = node->x() + 400,
                         .onComplete = [](eng::Handle<eng::Node> n) {
                             if (auto* g = n.get()) g->removeSelf();
                         }});
}

void OverlaySendReport::acceptText(bool withRibbon) {
    // Blocks further taps for the whole exit, so one answer cannot queue the next step twice.
    accepting_ = true;
    if (auto* f = field_.get()) f->releaseFocus();
    if (auto* img = okImage_.get()) pulse(app_, *img, kPulseForm, 0, /*stashed=*/false);
    if (auto* t = okLabel_.get()) pulse(app_, *t, kPulseForm, 0, /*stashed=*/false);
    // The handles are copied into the timers, so these move the objects of the answered question
    // whatever prompt_, field_ and okLabel_ point to by then.
    const eng::Handle<eng::Text> prompt = prompt_;
    later(800, [this, prompt] { slideOffRight(prompt.get()); });
    const eng::Handle<eng::TextField> field = field_;
    const eng::Handle<eng::Image> okImage = okImage_;
    const eng::Handle<eng::Text> okLabel = okLabel_;
    later(1000, [this, field, okImage, okLabel] {
        slideOffRight(field.get());
        slideOffRight(okImage.get());
        slideOffRight(okLabel.get());
    });
    if (!withRibbon) return;
    eng::Group& g = content();
    if (auto* ribbon = ribbon_.get())
        transitionTo(*ribbon, {.time = 500, .easing = eng::Easing::outQuad, .x = 190});
    eng::Text& name = g.add<eng::Text>(name_, "Bariol", 24, eng::Color::white());
    name.setAnchorFraction(0, 0.5);
    name.setPosition(320 + 40, kRibbonY);
    // The text is anchored at its left edge, so it is pulled 4 left of the middle for each unit of
    // size() to bring it roughly to the centre: a size of 10 ends at 160 - 40 = 120.
    transitionTo(
        name,
        {.time = 500, .easing = eng::Easing::outQuad, .x = 160 - 4 * static_cast<double>(name_.size())});
}

// --- Sending ---------------------------------------------------------------------------------

void OverlaySendReport::send() {
    step_ = Step::sending;
    // The cat comes up under the prompt: a light plate keeps the prompt readable over it.
    eng::RoundedRect& plate = content().add<eng::RoundedRect>(310, 96, 10, eng::Color::rgb(1, 1, 1, 0.85));
    plate.setPosition(160, kPromptY);
    plate_ = eng::handleOf(plate);
    eng::Text& prompt = content().add<eng::Text>(app_.tr("Sending the document."), "Bariol", 24, 300, 90,
                                                 eng::TextAlign::centre, eng::Color::black());
    prompt.setMinSize(14);
    prompt.setPosition(160, kPromptY);
    prompt.setScale(0.1, 0.1);
    pulse(app_, prompt, kPulseForm, 0, /*stashed=*/false);
    prompt_ = eng::handleOf(prompt);
    eng::Spinner& spinner = content().add<eng::Spinner>(app_.widgets, 30);
    spinner.setPosition(160, kPromptY + 80);
    spinner.start();
    spinner_ = eng::handleOf(spinner);

    // selected_ is an ordered set, so the days reach noonTimes() in ascending order and without
    // duplicates, whatever the order of the taps.
    std::vector<int64_t> days(selected_.begin(), selected_.end());
    const std::vector<int64_t> times = noonTimes(days);
    const double budget = app_.sceneState.userFGS;
    const ReportStatistics stats = dbFunctions::reportStatistics(times, budget, *app_.db);
    ReportFacts facts;
    facts.name = name_;
    facts.email = email_;
    facts.now = app_.engine.clock().epochSeconds();
    facts.chosenDays = times.size();
    facts.daysUsingForkGauge = dbFunctions::nDaysUsingForkGauge(*app_.db);
    facts.completedShare = checkProgress(app_.settingsBox).share;
    const ReportData data = makeReportData(app_.settingsBox, stats, facts);
    const std::string document = dbFunctions::printSelectedDaysToTable(
        times, data, *app_.db, {app_.translations, app_.language}, budget);

    // The flag outlives the overlay: a reply after it has closed still asks for a rating.
    std::weak_ptr<OverlaySendReport*> self = self_;
    App* app = &app_;
    app_.services.http->request(
        reportUploadRequest(app_.config.reportServer, email_, document),
        [app, self](const eng::HttpResponse& r) {
            const ReportOutcome outcome = reportOutcome(r);
            if (outcome != ReportOutcome::connectionError) app->showRateApp = true;
            // The lock fails once the overlay, and with it self_, is destroyed. An overlay that is
            // closed but still exists passes it, and showOutcome() then returns at once because
            // exit() has moved step_ off sending.
            if (auto s = self.lock()) (*s)->showOutcome(outcome);
        },
        app_.lifetime());
}

void OverlaySendReport::showOutcome(ReportOutcome outcome) {
    if (step_ != Step::sending) return;
    step_ = Step::result;
    if (auto* s = spinner_.get()) {
        s->stop();
        s->removeSelf();
    }
    if (outcome != ReportOutcome::connectionError) {
        const double tabBarTop = 480 - 49;
        // The cat is 324 high: centred at 480 + 162 = 642, its top edge sits on the lower screen
        // edge, and it rises to 431 - 162 = 269, where its lower edge reaches 431.
        eng::Image& cat = content().add<eng::Image>("assets/catR.png", 320, 324);
        cat.setPosition(160, 480 + 162);
        eng::Group& bubble = content().add<eng::Group>();
        bubble.add<eng::Image>("assets/bocadilloComic.png", 130, 90);
        bubble.add<eng::Text>(app_.tr("Great!"), "bariol", 18, 110, 0, eng::TextAlign::centre,
                              eng::Color::black());
        bubble.setPosition(250, tabBarTop - 324 + 130);
        bubble.setScale(0.1, 0.1);
        // Stays hidden at a tenth of its size until the cat has arrived, when the end of the
        // transition shows it and lets it pop.
        bubble.setVisible(false);
        const eng::Handle<eng::Group> bubbleHandle = eng::handleOf(bubble);
        transitionTo(cat, {.time = 2000,
                           .easing = eng::Easing::outExpo,
                           .y = tabBarTop - 162,
                           .onComplete = [this, bubbleHandle](eng::Handle<eng::Node>) {
                               if (auto* b = bubbleHandle.get()) {
                                   b->setVisible(true);
                                   pulse(app_, *b, kPulseForm, 0, /*stashed=*/false);
                               }
                           }});
    }
    // The cat, if there is one, was added later and would cover both. The plate comes forward
    // before the prompt, or it would lie over the text.
    if (auto* plate = plate_.get()) plate->toFront();
    if (auto* p = prompt_.get()) {
        p->setText(app_.tr(outcomeKey(outcome)));
        p->toFront();
    }
}

}  // namespace fg
