/*
 * Checks the points worked out for a new food from label numbers per serving, from label numbers
 * per 100 g, or from a share of the budget, together with the readers of the typed numbers. Points
 * come in halves. A reader gives an empty optional for text it refuses, which keeps a refusal
 * apart from a typed 0.
 */
#include "app/logging/NewFoodFgs.h"

#include <optional>

#include <gtest/gtest.h>

namespace fg {
namespace {

TEST(NewFoodFgs, perServingAndPer100g) {
    struct Case {
        double kcal, fat, fgs;
    };
    // Negative input cannot take the points below 0: -200 kcal gives 0, and so does 10 kcal with
    // -50 of fat.
    for (auto c : {Case{250, 10, 6}, {100, 5, 2.5}, {62.5, 0, 1.5}, {0, 0, 0}, {-200, 0, 0}, {10, -50, 0}})
        EXPECT_DOUBLE_EQ(servingFgs(c.kcal, c.fat), c.fgs) << c.kcal << " " << c.fat;
    struct Per100 {
        double grams, kcal, fat, fgs;
    };
    // The label is scaled by grams / 100 first: 50 g at 200 kcal and 10 fat is 100 kcal and 5 fat,
    // worth 2.5 as in the table above.
    for (auto c : {Per100{50, 200, 10, 2.5},
                   {100, 250, 10, 6},
                   {0, 500, 20, 0},
                   {200, 100, 5, 5},
                   {-50, 200, 10, 0},
                   {50, -400, 0, 0}})
        EXPECT_DOUBLE_EQ(per100gFgs(c.grams, c.kcal, c.fat), c.fgs) << c.grams << " " << c.kcal;
    // The same food the two ways is worth the same.
    EXPECT_EQ(per100gFgs(50, 200, 10), servingFgs(100, 5));
}

TEST(NewFoodFgs, manualShareOfTheBudget) {
    struct Case {
        double percent, budget, fgs;
    };
    // The share goes to the nearest half: 10 % of 26 is 2.6 and gives 2.5, 33 % is 8.58 and gives
    // 8.5.
    for (auto c :
         {Case{10, 26, 2.5}, {33, 26, 8.5}, {0, 26, 0}, {100, 26, 26}, {12.5, 40, 5}, {50, 31, 15.5}})
        EXPECT_DOUBLE_EQ(manualShareFgs(c.percent, c.budget), c.fgs) << c.percent << " of " << c.budget;
}

TEST(NewFoodFgs, shareAndManualQuantityFields) {
    const std::optional<double> no;
    struct Case {
        const char* text;
        std::optional<double> share;
        std::optional<double> quantity;
    };
    // The two readers differ only in their upper bound, 100 for a share and 10000 for a quantity,
    // so "101" is refused by the first alone.
    const Case cases[] = {
        {"10", 10, 10},
        {"0", 0, 0},
        {"100", 100, 100},
        {"101", no, 101},
        {"12.5", 12.5, 12.5},
        {"2.5", 2.5, 2.5},
        {"2,5", 2.5, 2.5},
        {"2,55", no, no},
        {"-1", no, no},
        {"abc", no, no},
        {"", no, no},
        {"1e2", no, no},
        {"nan", no, no},
        {"10000", no, 10000},
        {"10000.5", no, no},
        {"1000000000000000000000000000000000000000000000000000000000000000000000000000", no, no},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readSharePercent(c.text), c.share) << c.text;
        EXPECT_EQ(readManualQuantity(c.text), c.quantity) << c.text;
    }
}

TEST(NewFoodFgs, labelNumbersTakeAnySignUpToTheBound) {
    const std::optional<double> no;
    struct Case {
        const char* text;
        std::optional<double> n;
    };
    for (auto c : {Case{"250", 250},
                   {"12,5", 12.5},
                   {"-200", -200},
                   {"0", 0},
                   {"10000", 10000},
                   {"-10000", -10000},
                   {"10001", no},
                   {"1e77", no},
                   {"2,55", no},
                   {"", no}})
        EXPECT_EQ(readLabelNumber(c.text), c.n) << c.text;
}

}  // namespace
}  // namespace fg
