/*
 * Ties scene names to factories for the home screen and the period lists; a list's name is the
 * period's name plus "View", the same text the home icons build as their target.
 */
#include "app/logging/HomeScenes.h"

#include <memory>
#include <string>

#include "app/core/App.h"
#include "app/logging/HomeView.h"
#include "app/logging/MealListView.h"

namespace fg {

void registerHomeScenes(App& app) {
    eng::SceneManager& scenes = app.engine.scenes();
    scenes.registerScene("homeView", [&app] { return std::make_unique<HomeView>(app); });
    for (MealPeriod p : kMealPeriods) {
        // The factory keeps this reference, which stays valid because the specs lie in a static
        // table.
        const MealListSpec& design = mealListSpec(p);
        scenes.registerScene(std::string(periodName(p)) + "View",
                             [&app, &design] { return std::make_unique<MealListView>(app, design); });
    }
}

}  // namespace fg
