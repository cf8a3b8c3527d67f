/*
 * Checks how typed body measures become numbers. Weight text is first accepted, refused or found
 * empty, and then yields the value as typed, the exact kilos and the whole kilos. Heights are
 * tested against the limits of each unit, and feet with inches are turned into centimetres and
 * into a display text.
 */
#include "app/profile/BodyMeasures.h"

#include <gtest/gtest.h>

namespace fg {
namespace {

using Outcome = WeightReading::Outcome;

TEST(ReadWeight, acceptsPointNumbersAndOneDigitCommaRunsBelowFiveHundred) {
    struct Case {
        const char* text;
        Outcome outcome;
        double value;
    };
    // A comma stands for the decimal point when exactly one digit follows, so 62,5 passes while
    // 62,55 and a bare 62, do not. Signs, spaces, exponents, hex and nan are refused, as is 500
    // itself. Empty text has its own outcome, apart from refusal.
    const Case cases[] = {
        {"62,5", Outcome::accepted, 62.5},
        {"99,5", Outcome::accepted, 99.5},
        {"99.5", Outcome::accepted, 99.5},
        {"7.25", Outcome::accepted, 7.25},
        {"62", Outcome::accepted, 62},
        {"499.9", Outcome::accepted, 499.9},
        {"499,9", Outcome::accepted, 499.9},
        {".5", Outcome::accepted, 0.5},
        {"62,55", Outcome::refused, 0},
        {"62,", Outcome::refused, 0},
        {"500", Outcome::refused, 0},
        {"500,0", Outcome::refused, 0},
        {"1e2", Outcome::refused, 0},
        {"0x1F", Outcome::refused, 0},
        {"nan", Outcome::refused, 0},
        {" 62", Outcome::refused, 0},
        {"-62", Outcome::refused, 0},
        {"abc", Outcome::refused, 0},
        {"", Outcome::empty, 0},
    };
    for (const auto& c : cases) {
        auto r = readWeight(c.text, WeightUnit::kilos);
        EXPECT_EQ(r.outcome, c.outcome) << c.text;
        if (c.outcome == Outcome::accepted) {
            EXPECT_DOUBLE_EQ(r.value, c.value) << c.text;
            EXPECT_DOUBLE_EQ(r.weightKg, c.value) << c.text;
        }
    }
}

TEST(ReadWeight, poundsAreConvertedAndWholeKilosAreFloored) {
    struct Case {
        const char* text;
        WeightUnit unit;
        double kg;
        int whole;
    };
    // 150 lb times 0.453592 is 68.04 kg, floored to 68; 99,5 lb is 45.13 kg, floored to 45.
    // Rounding would turn 9.9 into 10 and fail here.
    const Case cases[] = {
        {"150", WeightUnit::pounds, 150 * 0.453592, 68}, {"99,5", WeightUnit::pounds, 99.5 * 0.453592, 45},
        {"62,5", WeightUnit::kilos, 62.5, 62},           {"9.9", WeightUnit::kilos, 9.9, 9},
        {"99.9", WeightUnit::kilos, 99.9, 99},
    };
    for (const auto& c : cases) {
        auto r = readWeight(c.text, c.unit);
        ASSERT_EQ(r.outcome, Outcome::accepted) << c.text;
        EXPECT_DOUBLE_EQ(r.weightKg, c.kg) << c.text;
        EXPECT_EQ(r.wholeKg, c.whole) << c.text;
    }
    // The exact kilos must keep their fraction; only wholeKg is floored.
    EXPECT_GT(readWeight("150", WeightUnit::pounds).weightKg, 68);
}

TEST(Height, boundsAreExclusiveAsTheStepsSay) {
    struct Case {
        double v;
        bool cm;
        bool feet;
        bool inches;
    };
    // One number goes through all three checks. Centimetres must lie strictly between 90 and 230
    // and feet strictly between 2 and 10, while inches may be 0 but must stay below 100.
    const Case cases[] = {
        {90, false, false, true},   {91, true, false, true},   {229, true, false, false},
        {230, false, false, false}, {2, false, false, true},   {3, false, true, true},
        {9, false, true, true},     {10, false, false, true},  {0, false, false, true},
        {99, true, false, true},    {100, true, false, false}, {-1, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(acceptHeightCm(c.v), c.cm) << c.v;
        EXPECT_EQ(acceptFeet(c.v), c.feet) << c.v;
        EXPECT_EQ(acceptInches(c.v), c.inches) << c.v;
    }
}

TEST(Height, feetAndInchesAreFlooredTwiceAndNotCheckedAsATotal) {
    struct Case {
        double feet, inches, cm;
        const char* text;
    };
    // Each part is floored before the sum: 5 ft is 152.4, taken as 152, and 9 in is 22.86, taken
    // as 22, giving 174, where flooring the total would give 175. 9 ft 99 in passes as 525 cm, far
    // above the centimetre limit.
    const Case cases[] = {
        {5, 9, 174, "5 ft 9 in "}, {9, 99, 525, "9 ft 99 in "},   {3, 0, 91, "3 ft 0 in "},
        {6, 0, 182, "6 ft 0 in "}, {5, 5.5, 165, "5 ft 5.5 in "},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(heightCmFromFeetInches(c.feet, c.inches), c.cm) << c.feet << " " << c.inches;
        EXPECT_EQ(feetInchesText(c.feet, c.inches), c.text);
    }
}

}  // namespace
}  // namespace fg
