#include "app/core/LabelFgs.h"

#include <gtest/gtest.h>

struct LabelCase {
    double kcal;
    double fat;
    double fgs;
};

TEST(LabelFgs, TakesKcalAndFatToTheNearestHalfPointWithQuartersGoingUp) {
    const LabelCase cases[] = {
        {250, 10, 6.0},                    // 5 + 0.832
        {100, 5, 2.5},                     // 2 + 0.416
        {62.5, 0, 1.5},                    // exactly 1.25: a quarter goes up
        {87.5, 0, 2.0},                    // exactly 1.75
        {60, 0, 1.0},                      // 1.2 goes down
        {0, 0, 0.0},    {900, 100, 26.5},  // 18 + 8.32 = 26.32
        {12.4, 0, 0.0},                    // 0.248 goes down to 0
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(fg::labelFgs(c.kcal, c.fat), c.fgs) << c.kcal << " kcal, " << c.fat << " g fat";
    }
}

TEST(LabelFgs, AServingNeverCountsBelowZeroWhileTheRawFormulaMay) {
    EXPECT_DOUBLE_EQ(fg::labelFgs(-100, 0), -2.0);
    EXPECT_DOUBLE_EQ(fg::labelFgsPerServing(-100, 0), 0.0);
    EXPECT_DOUBLE_EQ(fg::labelFgsPerServing(250, 10), 6.0);
}

TEST(LabelFgs, HundredGramFiguresScaledToTheAmountEatenMatchTheServing) {
    // 50 g of a food with 200 kcal and 10 g fat per 100 g is the serving of 100 kcal and 5 g fat.
    EXPECT_DOUBLE_EQ(fg::labelFgs(200 * 50 / 100.0, 10 * 50 / 100.0), fg::labelFgs(100, 5));
}
