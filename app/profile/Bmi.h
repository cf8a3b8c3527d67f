#pragma once
#include <string>

#include "app/profile/BodyMeasures.h"

namespace fg {

enum class BmiClass { under, normal, over, superover };

inline constexpr double kBmiUnderLimit = 18.5;   // up to this: under
inline constexpr double kBmiNormalLimit = 25;    // up to this: normal (25, not 24.9)
inline constexpr double kBmiOverLimit = 30;      // up to this: over; above: superover
inline constexpr double kIdealBmiLow = 18.5;
inline constexpr double kIdealBmiHigh = 24.9;
inline constexpr double kInchesPerMetre = 39.37;
inline constexpr double kPoundBmiFactor = 703;

// weight (kg) / (heightCm / 100)^2. The profile entry passes the whole kilograms.
double bmi(double weightKg, double heightCm);
BmiClass bmiClass(double bmi);
// "BMI under" ... "BMI superover": the text shown in the profile's box.
const char* bmiBoxKey(BmiClass c);
// "BMI range under" ...: the key whose text is stored in `rangoUserBMI`.
const char* bmiClassKey(BmiClass c);

// "50.4 kg - 67.8 kg" for 165 cm in kilos; "... lb - ... lb" in pounds.
std::string idealWeightText(double heightCm, WeightUnit unit);

}  // namespace fg
