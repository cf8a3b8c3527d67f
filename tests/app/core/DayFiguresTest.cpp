/*
 * Checks the percent texts for a day's budget and the balance carried through a week. Tables of
 * sums and budgets go through the calculation and then the text formatting, so rounding, signs and
 * a budget of 0 are covered together.
 */
#include "app/core/DayFigures.h"

#include <gtest/gtest.h>

namespace fg {
namespace {

// The fifth sum is taken off the other four: 10 + 10 + 10 + 10 - 5 = 35, which leaves 5 of 40, or
// 12.5%, shown as 12%. With only 6 in that place the net is -6 and 115% is left.
TEST(DayFigures, leftTodayForHomeAndLists) {
    struct Case {
        DaySums sums;
        double budget;
        const char* text;
    };
    const Case cases[] = {
        {{10, 15, 10, 0, 0}, 40, "12%"},                                     // 12.5 to the even neighbour
        {{0, 0, 0, 0, 0}, 40, "100%"},    {{10, 10, 10, 10, 5}, 40, "12%"},  // net 35 with exercise
        {{20, 20, 10, 0, 0}, 40, "-25%"}, {{13.5, 0, 0, 0, 0}, 20, "32%"},   // 32.5
        {{0, 0, 0, 0, 6}, 40, "115%"},    {{10, 0, 0, 0, 0}, 0, "100%"},  // no budget yet: no division by 0
    };
    for (const auto& c : cases) EXPECT_EQ(leftPercentText(c.sums.net(), c.budget), c.text) << c.text;
}

// The sign is put before the number as given; without one, a negative value shows its own minus.
TEST(DayFigures, sharesCarryTheScreensSign) {
    EXPECT_EQ(shareText(5, 40, "-"), "-12%");
    EXPECT_EQ(shareText(7, 40, "+"), "+18%");  // 17.5 to the even neighbour
    EXPECT_EQ(shareText(-2, 40), "-5%");
    EXPECT_EQ(shareText(7, 20), "35%");
    EXPECT_EQ(shareText(7, 0), "0%");
}

// Each earlier day adds budget minus net, at most 4, with no lower limit, and a day of exactly 0
// is skipped. For 30, 0, 50 with a budget of 40 that is 4, nothing, then -10, so -6 or -15%. Six
// days can carry no more than 24.
TEST(DayFigures, weekAccumulation) {
    struct Case {
        const char* name;
        std::vector<double> earlier;
        double budget;
        double sum;
        const char* text;
    };
    const Case cases[] = {
        {"Thursday: Mon 30, Tue none, Wed 50", {30, 0, 50}, 40, -6, "-15%"},
        {"the same week on its Monday", {}, 40, 0, "+0%"},
        {"Sunday, six days well under budget", {10, 20, 5, 30, 0.5, 35}, 40, 24, "+60%"},
        {"a carry of exactly 4", {36}, 40, 4, "+10%"},
        {"exercise only carries 4", {-3}, 40, 4, "+10%"},
        {"exercise cancelling the meals is skipped", {0, 36}, 40, 4, "+10%"},
        {"an overspent day has no lower bound", {100}, 40, -60, "-150%"},
        {"the cap of 24 holds over negative days too", {10, 10, 10, 10, 10, 10}, 40, 24, "+60%"},
        {"a small deficit", {40.125}, 40, -0.125, "-0%"},
        {"no budget yet", {30}, 0, -30, "+0%"},
    };
    for (const auto& c : cases) {
        double sum = weekAccumulation(c.earlier, c.budget);
        EXPECT_DOUBLE_EQ(sum, c.sum) << c.name;
        EXPECT_EQ(weekAccumulationText(sum, c.budget), c.text) << c.name;
    }
}

}  // namespace
}  // namespace fg
