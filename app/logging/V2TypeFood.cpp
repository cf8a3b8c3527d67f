#include "app/logging/V2TypeFood.h"

#include "app/logging/ChooserLists.h"

namespace fg {

void V2TypeFood::create(const eng::SceneParams& params) {
    const std::string* category = params.get<std::string>("var1");
    const auto labels = subcategoriesFor(category ? *category : "", app_.translations, app_.language);
    labelTiles(app_, view(), labels, 2, [this](const std::string& label) {
        if (picked_) return;
        picked_ = true;
        app_.gotoScene("v3ConcreteFood", eng::SceneEffect::slideLeft, kStepSlideMs,
                       eng::SceneParams().set("var1", label));
    });
    ribbon_ = buildRibbon(app_, view(), "assets/ribbonVerde.png", app_.tr("Choose"), app_.tr("Subcategory"));
}

}  // namespace fg
