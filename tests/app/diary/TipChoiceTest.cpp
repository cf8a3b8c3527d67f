/*
 * Checks which tip number is chosen and which language column it is read from. The random draw is
 * passed in as a function, so a fixed one makes the choice predictable.
 */
#include "app/diary/TipChoice.h"

#include <gtest/gtest.h>

namespace fg {
namespace {

TEST(TipChoice, theFoodTipFollowsTheCountThenDrawsFromTheFirst199) {
    int lastLow = 0, lastHigh = 0;
    // Keeps the range it was asked for; the constant 42 shows that a drawn number comes back
    // unchanged.
    RandomDraw draw = [&](int low, int high) {
        lastLow = low;
        lastHigh = high;
        return 42;
    };
    struct Case {
        int nFoods;
        int tip;
        bool drawn;
    };
    for (auto c : {Case{0, 1, false}, {6, 7, false}, {198, 199, false}, {199, 42, true}, {500, 42, true}}) {
        // Zeros stand for no draw, so a range left by an earlier case cannot pass for one.
        lastLow = lastHigh = 0;
        EXPECT_EQ(foodTipNumber(c.nFoods, draw), c.tip) << c.nFoods;
        EXPECT_EQ(lastLow == 1 && lastHigh == 199, c.drawn) << c.nFoods;
    }
    EXPECT_EQ(exerciseTipNumber(draw), 42);
    EXPECT_EQ(lastHigh, 200);
}

TEST(TipChoice, columnOfTheLanguageWithEnglishForAnythingElse) {
    struct Case {
        const char* lang;
        TipColumn column;
    };
    // The code must match whole: pt_BR gets English, not Portuguese.
    for (auto c : {Case{"es", TipColumn::spanish},
                   {"en", TipColumn::english},
                   {"fr", TipColumn::french},
                   {"it", TipColumn::italian},
                   {"de", TipColumn::german},
                   {"pt", TipColumn::portuguese},
                   {"pt_BR", TipColumn::english},
                   {"", TipColumn::english},
                   {"ja", TipColumn::english}})
        EXPECT_EQ(tipColumn(c.lang), c.column) << c.lang;
}

}  // namespace
}  // namespace fg
