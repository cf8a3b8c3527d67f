/*
 * Checks the three-line profile summary as complete strings, once in English with kilos and once
 * in Spanish with pounds. The inputs come from bmi and idealWeightText, so numbers, units and
 * translated labels are tested together.
 */
#include "app/profile/ProfileSummary.h"

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/core/Translations.h"

namespace fg {
namespace {

Translations fixture() {
    return Translations::fromJson(nlohmann::json::parse(R"({
        "BMI": {"en": "BMI", "es": "IMC"},
        "ideal": {"en": "ideal", "es": "ideal"},
        "Your current weight": {"en": "Your current weight", "es": "Tu peso actual"},
        "Your ideal weight": {"en": "Your ideal weight", "es": "Tu peso ideal"},
        "BMI range normal": {"en": "normal", "es": "normal"},
        "BMI range over": {"en": "overweight", "es": "sobrepeso"}
    })"));
}

TEST(ProfileSummary, threeLinesInKilosAndInPounds) {
    const Translations t = fixture();
    // The pounds field is 0 here because a summary in kilos shows the 62.
    SummaryInputs kg{
        bmi(62, 165), BmiClass::normal, WeightUnit::kilos, 62, 0, idealWeightText(165, WeightUnit::kilos)};
    EXPECT_EQ(profileSummary(kg, t, "en"),
              "BMI: 22.8 (BMI ideal = 18.5-24.9)\nYour current weight: 62kg (normal)\n"
              "Your ideal weight: 50.4 kg - 67.8 kg");
    // Both weights are filled in: the BMI comes from 68 kg, but the current weight line must show
    // the 150 lb.
    SummaryInputs lb{bmi(68, 174),
                     BmiClass::normal,
                     WeightUnit::pounds,
                     68,
                     150,
                     idealWeightText(174, WeightUnit::pounds)};
    EXPECT_EQ(profileSummary(lb, t, "es"),
              "IMC: 22.5 (IMC ideal = 18.5-24.9)\nTu peso actual: 150lb (normal)\n"
              "Tu peso ideal: 123.5 lb - 166.2 lb");
}

}  // namespace
}  // namespace fg
