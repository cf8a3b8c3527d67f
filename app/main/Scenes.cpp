#include "app/main/Scenes.h"

#include "app/core/App.h"
#include "app/diary/ExerciseScenes.h"

namespace fg {

void registerScenes(App& app) {
    registerExerciseScenes(app);
}

}  // namespace fg
