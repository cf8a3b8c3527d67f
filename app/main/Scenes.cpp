/*
 * Calls each feature's register function in turn, handing all of them the same App.
 */
#include "app/main/Scenes.h"

#include "app/community/CommunityScenes.h"
#include "app/core/App.h"
#include "app/diary/DiaryScenes.h"
#include "app/diary/ExerciseScenes.h"
#include "app/logging/ChooserScenes.h"
#include "app/logging/HomeScenes.h"
#include "app/logging/NewFoodScenes.h"
#include "app/more/MoreScenes.h"
#include "app/notebook/NotebookScenes.h"
#include "app/profile/ProfileScenes.h"
#include "app/report/ReportScenes.h"
#include "app/rewards/RewardsScenes.h"

namespace fg {

// Start-up calls this once the database is open and the chrome is built, and before its first
// gotoScene. When start-up fails earlier, no scene is registered and only the alert is shown.
void registerScenes(App& app) {
    registerProfileScenes(app);
    registerHomeScenes(app);
    registerDiaryScenes(app);
    registerNewFoodScenes(app);
    registerChooserScenes(app);
    registerExerciseScenes(app);
    registerRewardsScenes(app);
    registerReportScenes(app);
    registerCommunityScenes(app);
    registerMoreScenes(app);
    registerNotebookScenes(app);
}

}  // namespace fg
