#include "app/main/Scenes.h"

#include "app/core/App.h"
#include "app/logging/ChooserScenes.h"
#include "app/logging/HomeScenes.h"

namespace fg {

void registerScenes(App& app) {
    registerHomeScenes(app);
    registerChooserScenes(app);
}

}  // namespace fg
