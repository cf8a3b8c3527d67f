/*
 * Registers four scenes under their route names, each with a factory that builds a new scene and
 * holds the app by reference, so the app must outlive the factories.
 */
#include "app/diary/ExerciseScenes.h"

#include <memory>

#include "app/diary/EnterNewExercise.h"
#include "app/diary/ExerciseTip.h"
#include "app/diary/FoodTip.h"
#include "app/diary/IEnterNewExercise.h"

namespace fg {

void registerExerciseScenes(App& app) {
    eng::SceneManager& scenes = app.engine.scenes();
    scenes.registerScene(kEnterNewExercise.name, [&app] { return std::make_unique<EnterNewExercise>(app); });
    scenes.registerScene(kIEnterNewExercise.name,
                         [&app] { return std::make_unique<IEnterNewExercise>(app); });
    scenes.registerScene(kFoodTip.name, [&app] { return std::make_unique<FoodTip>(app); });
    // The state is handed in by the manager, so the seeded flag can outlast one ExerciseTip.
    scenes.registerSceneWithState<ExerciseTipModule>(
        kExerciseTip.name, [&app](ExerciseTipModule& m) { return std::make_unique<ExerciseTip>(app, m); });
}

}  // namespace fg
