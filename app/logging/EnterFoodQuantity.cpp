/*
 * Lets the user step the quantity of one food, shows the points it is worth and logs it to a meal.
 * create takes the food, the meal and the following scene from the parameters and builds the
 * widgets; stepper events change stepper_, and refresh rewrites both texts from it. save stores
 * the entry from the same stepper_ and, if that worked, opens the following scene with the food,
 * quantity and meal.
 */
#include "app/logging/EnterFoodQuantity.h"

#include "app/core/Format.h"
#include "app/logging/MeasureParser.h"
#include "app/logging/NewFoodStore.h"
#include "app/ui/Chrome.h"
#include "app/ui/EntryStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Stepper.h"

namespace fg {

namespace {

using eng::Color;

}  // namespace

void EnterFoodQuantity::create(const EnterFoodQuantityParams& params) {
    food_ = params.var1;
    next_ = params.var2;
    meal_ = foodMealFromName(params.var3);  // only a food meal is taken
    // A record of several measures is stepped in its first one; an unreadable reference counts as 1.
    const std::vector<Measure> measures =
        parseMeasures(static_cast<int>(food_.nMeasure), food_.measure, food_.quantity);
    // Without a measure in the list the name stays empty and the reference keeps its initial 1.
    if (!measures.empty()) {
        measure_ = measures.front().name;
        reference_ = measures.front().reference;
    }
    // Built only now because it takes the name of the measure settled above.
    stepper_.emplace(measure_);

    eng::Group& v = view();
    v.add<eng::Image>("assets/roundedBackLila.png", 400, 70).setPosition(160, 110);
    v.add<eng::Text>(app_.tr("Select the quantity of ") + measure_ + app_.tr("Of") + food_.name +
                         app_.tr("That you are going to eat"),
                     "Bariol-Bold", 18, 290, 0, eng::TextAlign::centre, Color::white())
        .setPosition(160, 110);

    v.add<eng::Image>("assets/roundedBackVerde.png", 300, 65).setPosition(160, 200);
    auto& summary = v.add<eng::Text>("", "Bariol-Bold", 20, 280, 0, eng::TextAlign::centre, Color::white());
    summary.setPosition(160, 200);
    summaryText_ = eng::handleOf(summary);

    auto& quantity = v.add<eng::Text>("", "Bariol-Bold", 24, 170, 0, eng::TextAlign::right, Color::black());
    quantity.setPosition(110, 290);
    quantityText_ = eng::handleOf(quantity);
    // The widget only reports phases; the quantity itself lives in stepper_. Its up and down tell
    // whether the quantity moved, so a press that changes nothing redraws nothing.
    v.add<eng::Stepper>(app_.widgets, 0, QuantityStepper::kMaxValue, 0,
                        [this](eng::Stepper&, eng::Stepper::Phase p) {
                            const bool changed = p == eng::Stepper::Phase::increment   ? stepper_->up()
                                                 : p == eng::Stepper::Phase::decrement ? stepper_->down()
                                                                                       : false;
                            if (changed) refresh();
                        })
        .setPosition(260, 290);

    eng::ButtonOptions b;
    b.label = app_.tr("Save FGS");
    b.font = "nevis";
    b.fontSize = 22;
    b.width = 198;
    b.height = 46;
    b.onRelease = [this](eng::Button&) { save(); };
    auto& button = v.add<eng::Button>(app_.widgets, b);
    button.setPosition(160, 370);
    // Without a food or a meal to log to there is nothing to save.
    button.setEnabled(meal_.has_value() && !food_.name.empty());
    // Needs stepper_ and both text handles, all set above; it fills the two texts that were added
    // empty.
    refresh();
}

void EnterFoodQuantity::enter(const EnterFoodQuantityParams&) {
    showTabBar(app_, false);
    setTitle(app_, "Select the quantity");
}

void EnterFoodQuantity::refresh() {
    const std::string q = formatShortest(stepper_->quantity());
    if (auto* t = quantityText_.get()) t->setText(q + " " + measure_);
    if (auto* t = summaryText_.get())
        t->setText(q + " " + measure_ + app_.tr("Of") + food_.name + ": " +
                   formatShortest(stepper_->fgsEaten(food_.FGS, reference_)) + app_.tr("FGS."));
}

void EnterFoodQuantity::save() {
    if (saved_ || !meal_) return;
    // Set before storing, so a second release cannot log the entry twice; a failure clears it
    // again, which lets the user retry.
    saved_ = true;
    const double quantity = stepper_->quantity();
    if (!storeSteppedEntry(app_, *meal_, entryLabel(food_.name, quantity, measure_),
                           stepper_->fgsEaten(food_.FGS, reference_), food_.image)) {
        saved_ = false;
        tellEntryNotSaved(app_);
        return;
    }
    // The next scene is named by the caller, so its parameters go by the untyped path.
    app_.gotoScene(next_, eng::SceneEffect::slideLeft, 400,
                   eng::SceneParams::of(FoodQuantityChosen{.var1 = food_, .var2 = quantity, .var3 = *meal_}));
}

}  // namespace fg
