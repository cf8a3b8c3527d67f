/*
 * Checks the rewards tab's texts and scroll arithmetic without drawing anything. The statistics
 * lines are computed from a Settings view over a box in a temporary folder, first with nothing
 * stored and then with chosen values. The completion text, tips label and content bottom are plain
 * functions called with literals.
 */
#include "app/rewards/RewardsFigures.h"

#include <gtest/gtest.h>

#include "app/core/Settings.h"
#include "engine/native/KeyValueBox.h"
#include "tests/app/support/TempDir.h"

namespace fg {
namespace {

using RewardsFigures = fgtest::TempDirTest;

// An empty box must still give all nine lines in this order, with 50 as the number of unlocked
// pages and an empty text for the most recent achievement. The blank after "0/40" belongs to the
// value.
TEST_F(RewardsFigures, AFreshBoxReadsNoughtOfFortyNothingRecentZerosAndFiftyPages) {
    auto box = eng::KeyValueBox::open(dir_, "settings");
    const std::vector<StatLine> lines = statisticsLines(Settings(box));
    // The loop below indexes nine lines, so a different count has to stop the test here.
    ASSERT_EQ(lines.size(), 9u);
    const std::pair<const char*, const char*> expected[] = {
        {"Completed achievements", "0/40 "},
        {"Most recent one", ""},
        {"Number of foods registered", "0"},
        {"Number of days with at least a breakfast", "0"},
        {"Number of days with at least a lunch", "0"},
        {"Number of days with at least a dinner", "0"},
        {"Number of days with at least an exercise", "0"},
        {"Number of days with breakfast, lunch and dinner", "0"},
        {"Number of pages unlocked", "50"},
    };
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_STREQ(lines[i].key, expected[i].first);
        EXPECT_EQ(lines[i].value, expected[i].second) << expected[i].first;
    }
}

TEST_F(RewardsFigures, TheLinesShowBreakfastLunchDinnerAndExerciseDaysButNotSnacks) {
    auto box = eng::KeyValueBox::open(dir_, "settings");
    // The slots are breakfast, lunch, dinner, snacks and exercise. The 99 is there to stand out:
    // if the snack slot were read, it would show among the values, which must run 4, 3, 2, 1.
    box.set("timesPeriod", nlohmann::json::array({4, 3, 2, 99, 1}));
    box.set("nAchievements", 12);
    box.set("nFoods", 37);
    box.set("nFullDays", 2);
    box.set("mostRecentAchievement", "Log a dinner");
    const std::vector<StatLine> lines = statisticsLines(Settings(box));
    std::vector<std::string> values;
    for (const auto& l : lines) values.push_back(l.value);
    EXPECT_EQ(values,
              (std::vector<std::string>{"12/40 ", "Log a dinner", "37", "4", "3", "2", "1", "2", "50"}));
}

// The sum 0.04 + 0.02 + 0.01 may land a hair under 0.07 in binary floating point; cutting off the
// decimals could then show 6, so the percentage has to be rounded.
TEST(RewardsCompletion, TheShareReadsAsAWholePercentage) {
    struct Case {
        double share;
        const char* text;
    };
    for (const Case c : {Case{0, "Game completed: 0 %"},
                         {1, "Game completed: 100 %"},
                         {0.07, "Game completed: 7 %"},
                         {0.04 + 0.02 + 0.01, "Game completed: 7 %"},
                         {0.35, "Game completed: 35 %"}})
        EXPECT_EQ(completionText("Game completed: ", c.share), c.text) << c.share;
}

// The six blanks are part of the label when tips are off, and the text for tips on gets none.
TEST(RewardsTips, TheLabelSaysOnePerMealOrTipsOffAfterSixBlanks) {
    EXPECT_EQ(tipsLabel(true, "1 tip per meal", "Tips off"), "1 tip per meal");
    EXPECT_EQ(tipsLabel(false, "1 tip per meal", "Tips off"), "      Tips off");
}

TEST(RewardsScroll, TheLastLineClearsTheTabBarAtTheBottomLimit) {
    // 640 x 960: the view is 475 high from 56 down, the tab bar's top 374 below the view's top.
    const double bottom = rewardsContentBottom(1037, 475, -100, 374, 10);
    // At the limit the content's bottom lies at 475 + 100 in the view: the last line 10 above the bar.
    const double offset = 475 - (bottom - 100);
    EXPECT_DOUBLE_EQ(1037 + offset, 364);
    // Content that ends high enough already needs nothing more.
    EXPECT_DOUBLE_EQ(rewardsContentBottom(100, 475, 50, 500, 0), 100);
}

}  // namespace
}  // namespace fg
