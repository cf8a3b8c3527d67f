/*
 * Shows a tile for each subcategory of the category label it is given and passes the tapped label
 * to the food list.
 */
#include "app/logging/V2TypeFood.h"

#include "app/logging/ChooserLists.h"
#include "app/logging/V3ConcreteFood.h"

namespace fg {

void V2TypeFood::create(const V2TypeFoodParams& params) {
    const auto labels = subcategoriesFor(params.var1, app_.translations, app_.language);
    labelTiles(app_, view(), labels, 2, [this](const std::string& label) {
        // Only the first tap counts; later ones are dropped.
        if (picked_) return;
        picked_ = true;
        app_.gotoScene(kV3ConcreteFood, eng::SceneEffect::slideLeft, kStepSlideMs, {.var1 = label});
    });
    ribbon_ = buildRibbon(app_, view(), "assets/ribbonVerde.png", app_.tr("Choose"), app_.tr("Subcategory"));
}

}  // namespace fg
