#include "app/main/Scenes.h"

#include "app/core/App.h"

namespace fg {

void registerScenes(App& app) {
    (void)app;
}

}  // namespace fg
