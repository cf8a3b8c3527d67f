#include "app/main/Scenes.h"

#include "app/core/App.h"
#include "app/diary/DiaryScenes.h"
#include "app/logging/HomeScenes.h"
#include "app/profile/ProfileScenes.h"

namespace fg {

void registerScenes(App& app) {
    registerProfileScenes(app);
    registerHomeScenes(app);
    registerDiaryScenes(app);
}

}  // namespace fg
