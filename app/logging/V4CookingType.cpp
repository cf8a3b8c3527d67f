/*
 * Offers the cooking labels as tiles and forwards the tapped one, with the food it was given, to
 * the quantity step.
 */
#include "app/logging/V4CookingType.h"

#include "app/logging/ChooserLists.h"
#include "app/logging/V5ChooseQuantity.h"
#include "app/store/Records.h"

namespace fg {

// The callback holds its own copy of params, since a tap comes after create has returned and the
// reference may no longer be valid.
void V4CookingType::create(const V4CookingTypeParams& params) {
    // Passed on unchanged with the cooking label.
    labelTiles(
        app_, view(), cookingLabels(app_.translations, app_.language), 6,
        [this, params](const std::string& label) {
            if (picked_) return;
            picked_ = true;
            app_.gotoScene(
                kV5ChooseQuantity, eng::SceneEffect::slideLeft, kStepSlideMs,
                {.var1 = params.var1, .var2 = params.var2, .var3 = label, .chosenFood = params.chosenFood});
        });
    ribbon_ = buildRibbon(app_, view(), "assets/ribbonVerde.png", app_.tr("How are you going"),
                          app_.tr("to cook it?"));
}

}  // namespace fg
