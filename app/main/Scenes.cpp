#include "app/main/Scenes.h"

#include "app/core/App.h"
#include "app/diary/ExerciseScenes.h"
#include "app/logging/HomeScenes.h"

namespace fg {

void registerScenes(App& app) {
    registerHomeScenes(app);
    registerExerciseScenes(app);
}

}  // namespace fg
