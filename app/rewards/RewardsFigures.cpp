/*
 * Works out the texts and one measure of the Rewards tab from values passed in, drawing and
 * storing nothing. RewardsView asks for the statistics twice, first for the labels and later to
 * add the values.
 */
#include "app/rewards/RewardsFigures.h"

#include <algorithm>

#include "app/core/Format.h"
#include "app/core/MealPeriod.h"
#include "app/core/Settings.h"

namespace fg {

namespace {
constexpr int kAchievementTotal = 40;
constexpr const char* kTipsOffIndent = "      ";
}  // namespace

// The order is part of the contract: RewardsView matches line i to its i-th text.
std::vector<StatLine> statisticsLines(const Settings& s) {
    auto number = [](double v) { return formatShortest(v); };
    auto days = [&](MealPeriod p) { return number(s.numberAt("timesPeriod", periodNumber(p))); };
    return {
        {"Completed achievements",
         number(s.number("nAchievements")) + "/" + std::to_string(kAchievementTotal) + " "},
        {"Most recent one", s.text("mostRecentAchievement")},
        {"Number of foods registered", number(s.number("nFoods"))},
        {"Number of days with at least a breakfast", days(MealPeriod::breakfast)},
        {"Number of days with at least a lunch", days(MealPeriod::lunch)},
        {"Number of days with at least a dinner", days(MealPeriod::dinner)},
        {"Number of days with at least an exercise", days(MealPeriod::exercise)},
        {"Number of days with breakfast, lunch and dinner", number(s.number("nFullDays"))},
        {"Number of pages unlocked", number(s.number("nPagesUnlocked"))},
    };
}

std::string completionText(const std::string& gameCompleted, double share) {
    return gameCompleted + formatShortest(share * 100) + " %";
}

std::string tipsLabel(bool on, const std::string& onText, const std::string& offText) {
    return on ? onText : kTipsOffIndent + offText;
}

// With a view height and visible bottom both equal, they cancel out: a last line ending at 1037.5,
// a padding of -100 and a margin of 10 give 1147.5. The maximum keeps the result from falling
// above the last line.
double rewardsContentBottom(double lastBottom, double viewHeight, double bottomPadding, double visibleBottom,
                            double margin) {
    // At the limit the content's bottom E lies at viewHeight - bottomPadding in the view; the
    // last line lies E - lastBottom above that.
    return std::max(lastBottom, lastBottom + viewHeight - bottomPadding - visibleBottom + margin);
}

}  // namespace fg
