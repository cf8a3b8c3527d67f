/*
 * Registers the scenes and the help overlay for entering a food by hand; each factory holds the
 * app by reference, so the app must outlive the scene manager's use of them.
 */
#include "app/logging/NewFoodScenes.h"

#include "app/logging/BEnterNewFood.h"
#include "app/logging/EnterFoodQuantity.h"
#include "app/logging/EnterNewFood.h"
#include "app/logging/OverlayNewFoodHelp.h"

namespace fg {

void registerNewFoodScenes(App& app) {
    eng::SceneManager& scenes = app.engine.scenes();
    scenes.registerScene("enterNewFood", [&app] { return std::make_unique<EnterNewFood>(app); });
    scenes.registerOverlay("overlayNewFoodHelp",
                           [&app] { return std::make_unique<OverlayNewFoodHelp>(app); });
    // These names come from shared constants, so registration and navigation can use the same
    // text.
    scenes.registerScene(kBEnterNewFood.name, [&app] { return std::make_unique<BEnterNewFood>(app); });
    scenes.registerScene(kEnterFoodQuantity.name,
                         [&app] { return std::make_unique<EnterFoodQuantity>(app); });
}

}  // namespace fg
