#include "app/main/Scenes.h"

#include "app/core/App.h"
#include "app/logging/NewFoodScenes.h"

namespace fg {

void registerScenes(App& app) {
    registerNewFoodScenes(app);
}

}  // namespace fg
