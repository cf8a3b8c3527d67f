#pragma once
#include <string>
#include <string_view>

#include "app/achievements/CheckAchievements.h"

namespace fg {

class App;

// Runs the achievement rules after a counted entry with the unlock banner wired in: every
// completion shows the banner on the stage, above the scenes, on timers and transitions kept
// outside the scenes' stashes so that it plays on across the scene change that follows. The
// banners show once the run's changes are saved; when the save fails the box is put back as its
// file holds it, no banner shows and `saved` is false. With `carriesChanges` the settings hold
// the caller's unsaved changes, which that one save takes along.
CheckResult checkAchievementsWithBanner(App& app, std::string_view period, int count,
                                        bool carriesChanges = false);

// The banner alone: built on the stage with `text` and the icon of `iconId` ("A<n>").
void showUnlockBanner(App& app, const std::string& text, const std::string& iconId);

}  // namespace fg
