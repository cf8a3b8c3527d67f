/*
 * Checks the exercise formula and the reading of its inputs without an app or a screen. Weights
 * arrive as text, become kilograms and then whole FGS, while minutes are read into an optional
 * that is empty when the text is refused.
 */
#include "app/diary/ExerciseFgs.h"

#include <optional>

#include <gtest/gtest.h>

namespace fg {
namespace {

TEST(ExerciseFgs, theTableOfWeightsMinutesAndIntensities) {
    struct Case {
        const char* weight;
        double minutes;
        int low, medium, high;
    };
    // Doubling the minutes need not double a whole result: 70 kg at low intensity gives 1 for 30
    // minutes but 3 for 60.
    const Case cases[] = {
        {"70.0", 30, 1, 2, 3},
        {"70.0", 60, 3, 4, 7},
        {"85.5", 45, 2, 4, 6},
        {"50.0", 10, 0, 0, 1},
    };
    for (const auto& c : cases) {
        double kg = exerciseWeightKg(c.weight);
        EXPECT_EQ(exerciseFgs(kg, c.minutes, Intensity::low), c.low) << c.weight << " " << c.minutes;
        EXPECT_EQ(exerciseFgs(kg, c.minutes, Intensity::medium), c.medium) << c.weight << " " << c.minutes;
        EXPECT_EQ(exerciseFgs(kg, c.minutes, Intensity::high), c.high) << c.weight << " " << c.minutes;
    }
    EXPECT_EQ(exerciseWeightKg("heavy"), 0);
    EXPECT_EQ(exerciseFgs(exerciseWeightKg(""), 60, Intensity::high), 0);
}

TEST(ExerciseFgs, minutesBetweenOneAndThreeHundredExclusive) {
    const std::optional<double> no;
    struct Case {
        const char* text;
        std::optional<double> minutes;
    };
    // Form counts as well as range: 1e2 would be 100, well within the limits, yet it is refused,
    // while a decimal comma reads like a point.
    for (auto c : {Case{"1", no},
                   {"2", 2},
                   {"299", 299},
                   {"300", no},
                   {"1.5", 1.5},
                   {"12.5", 12.5},
                   {"12,5", 12.5},
                   {"30.5", 30.5},
                   {"", no},
                   {"abc", no},
                   {"-5", no},
                   {"1e2", no},
                   {" 30", no}})
        EXPECT_EQ(readExerciseMinutes(c.text), c.minutes) << c.text;
}

}  // namespace
}  // namespace fg
