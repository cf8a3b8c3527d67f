#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "app/core/WeightUnit.h"

namespace fg {

// Reading the weight and height that the profile entry's fields hold.

inline constexpr double kCmPerFoot = 30.48;
inline constexpr double kCmPerInch = 2.54;
// A weight, in the unit typed, must stay below this.
inline constexpr double kWeightLimit = 500;

struct WeightReading {
    enum class Outcome { empty, refused, accepted };
    Outcome outcome = Outcome::empty;
    double value = 0;     // as typed, in the unit of the field
    double weightKg = 0;  // not rounded
    int wholeKg = 0;      // floor(weightKg)
};

// An empty field does nothing; a number with a point (any decimals) or the first
// "digits,digit" run of the text is taken when below 500; everything else is refused
// (the caller shows "Enter only one decimal number"). No sign, exponent, hex or blanks.
WeightReading readWeight(std::string_view text, WeightUnit unit);

// Height bounds are exclusive: 90 < cm < 230, 2 < feet < 10, 0 <= inches < 100.
bool acceptHeightCm(double cm);
bool acceptFeet(double feet);
bool acceptInches(double inches);
// floor(floor(feet * 30.48) + inches * 2.54); not checked as a total (9 ft 99 in gives 525).
double heightCmFromFeetInches(double feet, double inches);
// The stored text: 5 ft 9 in gives "5 ft 9 in " (with the trailing blank).
std::string feetInchesText(double feet, double inches);

}  // namespace fg
