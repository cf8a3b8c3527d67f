#pragma once
#include <string>

#include <string_view>

#include "app/core/WeightUnit.h"

namespace eng {
class KeyValueBox;
}

namespace fg {

enum class BmiClass { under, normal, over, superover };

inline constexpr double kBmiUnderLimit = 18.5;  // up to this: under
inline constexpr double kBmiNormalLimit = 25;   // up to this: normal (25, not 24.9)
inline constexpr double kBmiOverLimit = 30;     // up to this: over; above: superover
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

class Translations;

enum class FillBmiResult { alreadyThere, noProfile, filled, saveFailed };

// `fillMissingBmi`, for the screens that show a BMI the profile may not have stored: when the
// box holds no `userBMI`, computes it from the stored `userPeso` and `userEstatura` and stores
// `userBMI` (not rounded), `rangoUserBMI` and `userPesoIdeal`, then saves. The three keys stay
// absent unless a weight and a height above 0 are stored.
FillBmiResult fillMissingBmi(eng::KeyValueBox& settings, const Translations& t, std::string_view language);

}  // namespace fg
