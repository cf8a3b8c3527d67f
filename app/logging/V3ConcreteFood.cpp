/*
 * Lists the foods of one subcategory as buttons in a scrolling grid, each with its percentage of
 * the budget. A tap goes through choose, which either deletes the food or looks its record up
 * again and passes it to the cooking or the quantity step. onScroll flips the mode that choose
 * reads, and the ribbon's second line shows which mode is on.
 */
#include "app/logging/V3ConcreteFood.h"

#include "app/core/Format.h"
#include "app/logging/ChooserLists.h"
#include "app/logging/V4CookingType.h"
#include "app/logging/V5ChooseQuantity.h"
#include "app/store/DbFunctions.h"

namespace fg {

namespace {
constexpr const char* kPressToDelete = "PRESS TO DELETE";  // the same in every language
constexpr double kListTop = 76;
constexpr double kListContentHeight = 512;
constexpr double kListExtraBelow = 95;
}  // namespace

void V3ConcreteFood::create(const V3ConcreteFoodParams& params) {
    subcategory_ = params.var1;
    // Kept for the scene's life, so that the listing, the second lookup and the deletion all
    // address the same table.
    table_ = app_.settings.text("foodTableName");
    eng::Group& v = view();

    // Inserted at index 0, beneath the group's other children, so the ribbon added at the end is
    // drawn over it.
    eng::ScrollView& list =
        v.insertAt<eng::ScrollView>(0, app_.widgets,
                                    eng::ScrollViewOptions{.left = 0,
                                                           .top = kListTop,
                                                           .width = 320,
                                                           .height = 480,
                                                           .scrollHeight = kListContentHeight,
                                                           .bottomPadding = kListExtraBelow,
                                                           .maskFile = "assets/mask-320x481.png"});
    list.setListener([this](const eng::ScrollEvent& e) { onScroll(e); });
    list_ = eng::handleOf(list);

    const auto foods = dbFunctions::searchFoodType(subcategory_, table_, *app_.db);
    for (size_t i = 0; i < foods.size(); ++i) {
        // Three columns, filled row by row: i = 4 gives x = 55 + 105 = 160 and y = 50 + 50 = 100.
        const double x = 55 + 105 * double(i % 3);
        const double y = 50 + 50 * double(i / 3);
        const std::string name = foods[i].name;
        eng::Image& button = list.insert<eng::Image>("assets/blankBtnVerde.png", 95, 45);
        button.setPosition(x, y);
        // The name is captured by value because foods is local to create and gone by the time of a
        // tap.
        button.setTapListener([this, name](const eng::TapEvent&) {
            choose(name);
            return true;
        });
        const std::string share = formatFixed0(percentOfBudget(foods[i].FGS, app_.sceneState.userFGS));
        eng::Text& t = list.insert<eng::Text>(share + "% " + name, "Bariol", 14, 90, 0,
                                              eng::TextAlign::centre, eng::Color::black());
        t.setPosition(x, y);
        fitToBox(t, 90, 40);
    }
    ribbon_ = buildRibbon(app_, v, "assets/ribbonVerde.png", app_.tr("Choose"), subcategory_);
}

void V3ConcreteFood::onScroll(const eng::ScrollEvent& e) {
    if (!e.limitReached || e.direction != eng::ScrollEvent::Direction::down) return;
    // The label is compared in the current language, and any other subcategory leaves here, so its
    // list can't reach the delete mode.
    if (subcategory_ != app_.tr("Entered by the user")) return;
    deleteMode_ = !deleteMode_;
    if (auto* line = ribbon_.line2.get()) setRibbonLine(*line, deleteMode_ ? kPressToDelete : subcategory_);
}

void V3ConcreteFood::choose(const std::string& name) {
    // Shared by both modes: once a tap has been acted on, further taps neither delete nor open
    // another scene.
    if (acted_) return;
    acted_ = true;
    app_.playSound(6);
    if (deleteMode_) {
        (void)dbFunctions::deleteCustomBtnData(table_, name, app_.tr("Entered by the user"), *app_.db);
        app_.gotoScene("homeView", eng::SceneEffect::slideRight, 350);
        return;
    }
    // Read again: the last row of that name, in table order, is the one passed on.
    std::optional<FoodRecord> chosen;
    for (const FoodRecord& r : dbFunctions::searchFoodType(subcategory_, table_, *app_.db))
        if (r.name == name) chosen = r;
    if (!chosen) {
        acted_ = false;  // gone meanwhile: stay on the list
        return;
    }
    if (needsCookingStep(subcategory_, app_.translations, app_.language))
        app_.gotoScene(kV4CookingType, eng::SceneEffect::slideLeft, kStepSlideMs,
                       {.var1 = subcategory_, .var2 = name, .chosenFood = *chosen});
    else
        app_.gotoScene(kV5ChooseQuantity, eng::SceneEffect::slideLeft, kStepSlideMs,
                       {.var1 = subcategory_, .var2 = name, .var3 = "", .chosenFood = *chosen});
}

}  // namespace fg
