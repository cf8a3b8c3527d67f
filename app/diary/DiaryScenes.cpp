/*
 * Registers the diary's scenes and calendar overlay as factories under their names. They capture
 * the app by reference, so it must outlive them.
 */
#include "app/diary/DiaryScenes.h"

#include "app/core/App.h"
#include "app/diary/CalendarOverlay.h"
#include "app/diary/DiaryView.h"
#include "app/diary/EnterFoodAnotherDay.h"
#include "app/diary/TimeTravelPeriod.h"

namespace fg {

void registerDiaryScenes(App& app) {
    eng::SceneManager& scenes = app.engine.scenes();
    // The view gets its module by reference; the delete mode lives there.
    scenes.registerSceneWithState<DiaryModule>(
        "diaryView", [&app](DiaryModule& module) { return std::make_unique<DiaryView>(app, module); });
    // DiaryView opens the overlay by this name.
    scenes.registerOverlay("calendar", [&app] { return std::make_unique<CalendarOverlay>(app); });
    scenes.registerScene(kEnterFoodAnotherDay.name,
                         [&app] { return std::make_unique<EnterFoodAnotherDay>(app); });
    scenes.registerScene(kTimeTravelPeriod.name, [&app] { return std::make_unique<TimeTravelPeriod>(app); });
}

}  // namespace fg
