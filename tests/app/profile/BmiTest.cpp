/*
 * Runs tables of cases through the BMI functions. One table walks the class limits and the text
 * keys that belong to each class; the other takes weight and height through bmi, then checks the
 * shown decimal, the class and the ideal weight range.
 */
#include "app/profile/Bmi.h"

#include <string>

#include <gtest/gtest.h>

#include "app/core/Format.h"

namespace fg {
namespace {

TEST(Bmi, classBoundsCloseEachClassAtItsUpperLimit) {
    struct Case { double bmi; BmiClass cls; const char* box; const char* key; };
    // A limit belongs to the class below it: 18.5 is still under, 25 still normal and 30 still
    // over. The values just above each limit prove that the next class starts at once.
    const Case cases[] = {
        {10, BmiClass::under, "BMI under", "BMI range under"},
        {18.5, BmiClass::under, "BMI under", "BMI range under"},
        {18.50001, BmiClass::normal, "BMI normal", "BMI range normal"},
        {24.9, BmiClass::normal, "BMI normal", "BMI range normal"},
        {25, BmiClass::normal, "BMI normal", "BMI range normal"},
        {25.00001, BmiClass::over, "BMI over", "BMI range over"},
        {30, BmiClass::over, "BMI over", "BMI range over"},
        {30.00001, BmiClass::superover, "BMI superover", "BMI range superover"},
        {45, BmiClass::superover, "BMI superover", "BMI range superover"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bmiClass(c.bmi), c.cls) << c.bmi;
        EXPECT_STREQ(bmiBoxKey(c.cls), c.box);
        EXPECT_STREQ(bmiClassKey(c.cls), c.key);
    }
}

TEST(Bmi, valuesAndIdealRanges) {
    struct Case { double kg, cm; const char* shown; BmiClass cls; WeightUnit unit; const char* ideal; };
    // At 165 cm the squared height is 2.7225, so 62 kg gives 22.77, shown as 22.8. The ideal range
    // runs from 18.5 to 24.9 times 2.7225, which is 50.4 to 67.8 kg.
    const Case cases[] = {
        {62, 165, "22.8", BmiClass::normal, WeightUnit::kilos, "50.4 kg - 67.8 kg"},
        {68, 174, "22.5", BmiClass::normal, WeightUnit::pounds, "123.5 lb - 166.2 lb"},
        {100, 185, "29.2", BmiClass::over, WeightUnit::kilos, "63.3 kg - 85.2 kg"},
        {45, 150, "20.0", BmiClass::normal, WeightUnit::kilos, "41.6 kg - 56.0 kg"},
    };
    for (const auto& c : cases) {
        double b = bmi(c.kg, c.cm);
        EXPECT_EQ(formatFixed1(b), c.shown) << c.kg;
        EXPECT_EQ(bmiClass(b), c.cls) << c.kg;
        EXPECT_EQ(idealWeightText(c.cm, c.unit), c.ideal) << c.cm;
    }
    // Exactly 25: 100 kg at 2 m.
    EXPECT_EQ(bmiClass(bmi(100, 200)), BmiClass::normal);
}

}  // namespace
}  // namespace fg
