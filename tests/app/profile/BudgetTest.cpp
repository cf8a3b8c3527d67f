/*
 * Checks the daily budget, from typed answers and translated labels down to the points of each
 * term. The first test chains readWeight, the label lookups and dailyBudget; the others pin down
 * the label matching and the edges of the point tables. A small set of English and Spanish
 * translations stands behind the label tests, since labels are matched in the language passed in.
 */
#include "app/profile/Budget.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/core/Bmi.h"
#include "app/core/Format.h"
#include "app/core/Translations.h"
#include "app/profile/BodyMeasures.h"

namespace fg {
namespace {

Translations fixture() {
    return Translations::fromJson(nlohmann::json::parse(R"({
        "Female": {"en": "Female", "es": "Mujer"},
        "Male": {"en": "Male", "es": "Hombre"},
        "Sedentary": {"en": "Sedentary", "es": "Sedentario"},
        "Light": {"en": "Light", "es": "Ligera"},
        "Moderate": {"en": "Moderate", "es": "Moderada"},
        "Intense": {"en": "Intense", "es": "Intensa"},
        "Lose weight": {"en": "Lose weight", "es": "Perder peso"},
        "Keep weight": {"en": "Keep weight", "es": "Mantener peso"},
        "Gain weight": {"en": "Gain weight", "es": "Ganar peso"}
    })"));
}

// Whole profile entries from the typed texts to the budget, as the profile entry runs them.
TEST(Budget, profilesFromTypedAnswers) {
    struct Case {
        const char* sex;
        double age;
        const char* weight;
        WeightUnit unit;
        double heightCm;
        const char* activity;
        const char* purpose;
        const char* language;
        int budget;
        const char* bmi;
    };
    // In the first row the terms are 5 for age, 6 for weight, 2 for height, 2 for activity and 6
    // for purpose, 21 in all, which leaves 10 of the 31. The same sum leaves 10 in the other
    // female row and 14 in both male rows.
    const Case cases[] = {
        {"Female", 30, "62,5", WeightUnit::kilos, 165, "Light", "Keep weight", "en", 31, "22.8"},
        {"Male", 45, "150", WeightUnit::pounds, 174, "Moderate", "Lose weight", "en", 30, "22.5"},
        {"Hombre", 65, "100", WeightUnit::kilos, 185, "Intensa", "Ganar peso", "es", 47, "29.2"},
        {"Mujer", 13, "45", WeightUnit::kilos, 150, "Sedentario", "Perder peso", "es", 21, "20.0"},
    };
    const Translations t = fixture();
    for (const auto& c : cases) {
        auto w = readWeight(c.weight, c.unit);
        // A reading that was not accepted has no weight to go on with, so the test stops here.
        ASSERT_EQ(w.outcome, WeightReading::Outcome::accepted) << c.weight;
        BudgetInputs in{isFemaleLabel(c.sex, t, c.language),
                        c.age,
                        w.wholeKg,
                        c.heightCm,
                        activityFromLabel(c.activity, t, c.language),
                        purposeFromLabel(c.purpose, t, c.language)};
        EXPECT_EQ(dailyBudget(in), c.budget) << c.sex << " " << c.age;
        // BMI is taken from the whole kilos, as the budget is: 62 kg gives 22.8, while the typed
        // 62.5 would show 23.0.
        EXPECT_EQ(formatFixed1(bmi(w.wholeKg, c.heightCm)), c.bmi) << c.sex << " " << c.age;
    }
}

TEST(Budget, labelsAreComparedInTheCurrentLanguage) {
    const Translations t = fixture();
    // An English label read while Spanish is current matches nothing: the first choice.
    EXPECT_EQ(activityFromLabel("Intense", t, "es"), Activity::sedentary);
    // Unmatched labels raise no error: purpose falls back to lose and sex to not female, so a
    // label in the wrong language changes the budget silently.
    EXPECT_EQ(purposeFromLabel("Gain weight", t, "es"), Purpose::lose);
    EXPECT_FALSE(isFemaleLabel("Female", t, "es"));
    EXPECT_TRUE(isFemaleLabel("Mujer", t, "es"));
    EXPECT_EQ(activityFromLabel("Moderada", t, "es"), Activity::moderate);
}

TEST(Budget, termTables) {
    struct AgeCase {
        double age;
        int points;
    };
    // The pairs sit on both sides of each step, so moving a limit by one year breaks a case.
    for (auto c : {AgeCase{12, 6},
                   {20, 6},
                   {21, 5},
                   {30, 5},
                   {31, 4},
                   {40, 4},
                   {41, 3},
                   {50, 3},
                   {51, 2},
                   {60, 2},
                   {61, 1},
                   {99, 1}})
        EXPECT_EQ(ageTerm(c.age), c.points) << c.age;
    struct WeightCase {
        int kg;
        int points;
    };
    // One point per full ten kilos, with no rounding up: 99 gives 9 and 105 gives 10. 499 is the
    // largest whole weight readWeight lets through in kilos.
    for (auto c : {WeightCase{9, 0}, {62, 6}, {99, 9}, {100, 10}, {105, 10}, {499, 49}})
        EXPECT_EQ(weightTerm(c.kg), c.points) << c.kg;
    struct HeightCase {
        double cm;
        int points;
    };
    // Points rise at 160, 170 and 185 cm, each limit belonging to the higher step. 525 is the
    // height that 9 ft 99 in produces.
    for (auto c : {HeightCase{159.9, 1}, {160, 2}, {169.9, 2}, {170, 3}, {184.9, 3}, {185, 4}, {525, 4}})
        EXPECT_EQ(heightTerm(c.cm), c.points) << c.cm;
    // Four terms are packed into one number, one decimal digit each: 0 + 2 * 10 + 4 * 100 + 6 *
    // 1000 = 6420.
    EXPECT_EQ(activityTerm(Activity::sedentary) + activityTerm(Activity::light) * 10 +
                  activityTerm(Activity::moderate) * 100 + activityTerm(Activity::intense) * 1000,
              6420);
    EXPECT_EQ(purposeTerm(Purpose::lose), 0);
    EXPECT_EQ(purposeTerm(Purpose::keep), 6);
    EXPECT_EQ(purposeTerm(Purpose::gain), 12);
}

TEST(Budget, weightsBelowTenKilosGiveNoWeightPoints) {
    struct Case {
        const char* typed;
        int term;
    };
    // The floor to whole kilos comes before the division by ten, so 99.9 counts as 99 and earns 9
    // points, not 10.
    for (auto c : {Case{"9.9", 0}, {"99.9", 9}, {"100", 10}}) {
        auto w = readWeight(c.typed, WeightUnit::kilos);
        EXPECT_EQ(weightTerm(w.wholeKg), c.term) << c.typed;
    }
}

}  // namespace
}  // namespace fg
