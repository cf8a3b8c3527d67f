#include "app/logging/V4CookingType.h"

#include "app/logging/ChooserLists.h"
#include "app/store/Records.h"

namespace fg {

void V4CookingType::create(const eng::SceneParams& params) {
    // Passed on unchanged with the cooking label.
    eng::SceneParams next;
    if (auto* v = params.get<std::string>("var1")) next.set("var1", *v);
    if (auto* v = params.get<std::string>("var2")) next.set("var2", *v);
    if (auto* v = params.get<FoodRecord>("chosenFood")) next.set("chosenFood", *v);
    labelTiles(app_, view(), cookingLabels(app_.translations, app_.language), 6,
               [this, next](const std::string& label) {
                   if (picked_) return;
                   picked_ = true;
                   eng::SceneParams p = next;
                   p.set("var3", label);
                   app_.gotoScene("v5ChooseQuantity", eng::SceneEffect::slideLeft, kStepSlideMs, p);
               });
    ribbon_ = buildRibbon(app_, view(), "assets/ribbonVerde.png", app_.tr("How are you going"), app_.tr("to cook it?"));
}

}  // namespace fg
