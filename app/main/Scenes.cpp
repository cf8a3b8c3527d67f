#include "app/main/Scenes.h"

#include "app/core/App.h"
#include "app/logging/ChooserScenes.h"
#include "app/diary/DiaryScenes.h"
#include "app/logging/HomeScenes.h"
#include "app/logging/NewFoodScenes.h"
#include "app/profile/ProfileScenes.h"

namespace fg {

void registerScenes(App& app) {
    registerProfileScenes(app);
    registerHomeScenes(app);
    registerChooserScenes(app);
    registerNewFoodScenes(app);
    registerDiaryScenes(app);
}

}  // namespace fg
