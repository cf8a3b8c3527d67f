#include "app/diary/ExerciseScenes.h"

#include <memory>

#include "app/diary/EnterNewExercise.h"
#include "app/diary/IEnterNewExercise.h"

namespace fg {

void registerExerciseScenes(App& app) {
    eng::SceneManager& scenes = app.engine.scenes();
    scenes.registerScene("enterNewExercise", [&app] { return std::make_unique<EnterNewExercise>(app); });
    scenes.registerScene("iEnterNewExercise", [&app] { return std::make_unique<IEnterNewExercise>(app); });
}

}  // namespace fg
