/*
 * Ties one scene and two overlays to factories by name. The Rewards tab opens both overlays by
 * these same names, so a renaming must reach both places.
 */
#include "app/rewards/RewardsScenes.h"

#include "app/core/App.h"
#include "app/rewards/Grafico.h"
#include "app/rewards/RewardsView.h"
#include "app/rewards/ShowAchievements.h"

namespace fg {

void registerRewardsScenes(App& app) {
    eng::SceneManager& scenes = app.engine.scenes();
    scenes.registerScene("rewardsView", [&app] { return std::make_unique<RewardsView>(app); });
    scenes.registerOverlay("showAchievements", [&app] { return std::make_unique<ShowAchievements>(app); });
    scenes.registerOverlay("grafico", [&app] { return std::make_unique<Grafico>(app); });
}

}  // namespace fg
