/*
 * Adds the food just chosen to the dish being gathered, shows the dish with its figures, and lets
 * the user add another food or finish. The dish lives in the scene state as selectedFoods and
 * textoTotal, not in the scene, so it carries over from one round of the chooser to the next.
 * thatsAll stores it and empties it, while oneMore leaves it in place and returns to the first
 * step. Both share acted_, so only one of them can take effect.
 */
#include "app/logging/V6Summary.h"

#include "app/core/Format.h"
#include "app/core/MealPeriod.h"
#include "app/logging/DishArithmetic.h"
#include "app/logging/DishLog.h"
#include "app/store/DbFunctions.h"
#include "app/store/Records.h"
#include "app/ui/EntryFlow.h"
#include "app/ui/EntryStore.h"
#include "app/ui/Patterns.h"
#include "engine/widgets/Theme.h"

namespace fg {

namespace {
constexpr double kStripY = 90, kPromptY = 148, kPanelTop = 180, kButtonsY = 395;
constexpr double kMoreX = 83, kAllX = 237;

// The points of the reference quantity as the record writes it; what cannot be read counts as 1.
double referenceOf(const std::string& text) {
    // Text reading "100" gives 100, while "0" gives 1 just as unreadable text does.
    const auto v = parseNumber(text);
    return v && *v > 0 ? *v : 1;
}
}  // namespace

void V6Summary::create(const V6SummaryParams& params) {
    SceneState& s = app_.sceneState;
    // Created only when absent, so foods from earlier rounds stay; a visit without a chosenFood
    // adds nothing and shows the dish as it stands.
    if (!s.selectedFoods) s.selectedFoods.emplace();
    if (!s.textoTotal) s.textoTotal = "";
    if (const std::optional<FoodRecord>& food = params.chosenFood) {
        SelectedFood e;
        e.chosenFood = food->name;
        e.cookingType = params.var3;
        e.quantityChosen = params.var4;
        e.measureChosen = params.var5;
        e.measureDB = params.var6;
        e.quantityDB = referenceOf(params.var7);
        e.FGSDB = food->FGS;
        e.imageDB = food->image;
        s.selectedFoods->push_back(e);
        *s.textoTotal += elementLine(params.var1, e);
        oneFood_ = oneFoodName(params.var1, params.var2, e.cookingType, app_.translations, app_.language);
    }

    eng::Group& v = view();
    v.add<eng::Image>("assets/roundedBackLila.png", 320, 50).setPosition(160, kStripY);
    eng::EmbossedText& figures = v.add<eng::EmbossedText>("", "Bariol", 18, eng::Color::white());
    figures.setPosition(160, kStripY);
    figures_ = eng::handleOf(figures);

    eng::Text& prompt = v.add<eng::Text>(app_.tr("Add an element in the dish?"), "Bariol-Light", 20, 300, 0,
                                         eng::TextAlign::centre, eng::Color::black());
    prompt.setPosition(160, kPromptY);
    pulse(app_, prompt, kPulseForm);

    v.add<eng::Image>("assets/roundedBackVerde.png", 320, 150).setPosition(160, kPanelTop + 75);
    // The dish's lines from the top left of their box.
    eng::Text& lines =
        v.add<eng::Text>(*s.textoTotal, "Bariol", 18, 300, 300, eng::TextAlign::left, eng::Color::white());
    lines.setPosition(10 + 150, kPanelTop + 6 + 150);

    // Called only within create, so capturing by reference is fine here. The tap listener runs
    // later and therefore copies this and act.
    auto button = [&](double x, const std::string& key, eng::Handle<eng::Image>& image,
                      eng::Handle<eng::Text>& text, void (V6Summary::*act)()) {
        eng::Image& b = v.add<eng::Image>("assets/blankBtnVerde.png", 150, 55);
        b.setPosition(x, kButtonsY);
        b.setTapListener([this, act](const eng::TapEvent&) {
            (this->*act)();
            return true;
        });
        image = eng::handleOf(b);
        eng::Text& t =
            v.add<eng::Text>(app_.tr(key), "Bariol", 24, 140, 0, eng::TextAlign::centre, eng::theme::kBlue);
        t.setPosition(x, kButtonsY);
        fitToBox(t, 140, 50);
        text = eng::handleOf(t);
    };
    button(kMoreX, "+1 Element", moreButton_, moreText_, &V6Summary::oneMore);
    button(kAllX, "That's all", allButton_, allText_, &V6Summary::thatsAll);

    ribbon_ = buildRibbon(app_, v, "assets/ribbonLila.png", app_.tr("Your"), app_.tr("choice"));
    // Comes last because it needs figures_ to be set and the new food to be in selectedFoods
    // already.
    showFigures();
}

void V6Summary::showFigures() {
    const SceneState& s = app_.sceneState;
    const double total =
        dishTotal(s.selectedFoods.value_or(std::vector<SelectedFood>{}), app_.translations, app_.language);
    // An empty day means today; another day is used only when time travel is both active and has a
    // date.
    std::optional<int64_t> day;
    if (s.timeTravelActive.value_or(false) && s.timeTravelDate) day = s.timeTravelDate;
    // The dish's own total and the net of what is stored for the day go in separately.
    const DishFigures f = dishFigures(total, dbFunctions::daySums(day, *app_.db).net(), s.userFGS);
    if (auto* t = figures_.get()) t->setText(dishFiguresText(f, app_.translations, app_.language));
}

void V6Summary::thatsAll() {
    if (acted_) return;
    app_.playSound(6);
    if (auto* b = allButton_.get()) pulse(app_, *b, kPulseForm);
    if (auto* t = allText_.get()) pulse(app_, *t, kPulseForm);
    SceneState& s = app_.sceneState;
    const std::string period = s.lastMealTime.value_or("");
    // Check-only (or a period that is no meal table): the figures again, nothing stored.
    if (s.consultando.value_or(false) || !periodFromName(period) || !s.selectedFoods ||
        s.selectedFoods->empty()) {
        // acted_ is still false on this path, so both buttons keep working after a check.
        showFigures();
        return;
    }
    // Set before storing so that a second tap can't store the dish twice; a failed store clears it
    // again.
    acted_ = true;
    const DishEntry entry = dishEntry(app_, *s.selectedFoods, oneFood_);
    if (!storeDish(app_, period, entry, s.selectedFoods->size())) {
        // The dish stays as it is, to be stored with another tap.
        acted_ = false;
        tellEntryNotSaved(app_);
        return;
    }
    // Reached only after a successful store. Without it the next dish would begin with these foods
    // and their lines.
    emptyDish(app_);
    routeAfterEntry(app_, period, false);
}

void V6Summary::oneMore() {
    if (acted_) return;
    acted_ = true;
    app_.playSound(6);
    if (auto* b = moreButton_.get()) pulse(app_, *b, kPulseForm);
    if (auto* t = moreText_.get()) pulse(app_, *t, kPulseForm);
    // V1Elements never resets its picked_, so an instance left from the last round would ignore
    // taps; the scenes are removed before it is opened again.
    app_.engine.scenes().removeAll(eng::ModuleState::keep);
    app_.gotoScene("v1Elements", eng::SceneEffect::slideLeft, kStepSlideMs);
}

}  // namespace fg
