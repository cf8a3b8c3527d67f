#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class KeyValueBox;
}

namespace fg {

class Translations;

// What the achievement rules read and where they announce a completion.
struct AchievementContext {
    eng::KeyValueBox& settings;
    const Translations& translations;
    std::string_view language;  // the current language: names of the completions
    int64_t nowEpoch;           // "today" for the period and full-day rules
    // `showCompletedAchievement`: the unlock banner with the name's text and the icon id "A<n>".
    std::function<void(const std::string& text, const std::string& iconId)> showBanner;
    // The settings hold changes of the caller's (an entry's count) that the run's one save must
    // take along even when nothing completes.
    bool carriesChanges = false;
};

struct CheckResult {
    std::vector<int> completed;  // achievement numbers, in the order they completed
    bool saved = true;           // false when a save of the settings box failed
};

// After a counted entry: `count` is the food count (`nFoods`) or the exercise count
// (`nExercises`) after its increase; `period` a period name. Runs the count and page
// milestones, the period's first entry of today, the full day and the badge groups, in
// that order, saving after every change.
CheckResult checkAchievements(const AchievementContext& ctx, std::string_view period, int count);

struct Progress {
    int points = 0;        // whole points of the completed achievements, 0-100
    double share = 0;      // points / 100
    std::string nextText;  // "<name> (+<points> %)" of the first open one; empty when all are done
};

// The share of the game completed and the next achievement to aim for.
Progress checkProgress(const eng::KeyValueBox& settings);

}  // namespace fg
