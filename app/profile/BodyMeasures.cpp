/*
 * Reads the typed weight into kilograms, checks the bounds of heights, and converts feet and
 * inches to centimetres and to text.
 */
#include "app/profile/BodyMeasures.h"

#include <cmath>

#include "app/core/Format.h"

namespace fg {

WeightReading readWeight(std::string_view text, WeightUnit unit) {
    WeightReading r;
    if (text.empty()) return r;
    r.outcome = WeightReading::Outcome::refused;
    if (auto n = parseNumber(text)) {
        // Checked before conversion, so 500 is refused in pounds as well as in kilos.
        if (*n >= kWeightLimit) return r;
        r.value = *n;
    } else {
        auto c = findCommaNumber(text);
        if (!c || c->whole >= kWeightLimit || c->fraction.size() != 1) return r;
        // The single fraction digit counts as tenths: "70,5" gives 70 + 5 * 0.1 = 70.5.
        r.value = c->whole + (c->fraction[0] - '0') * 0.1;
    }
    r.outcome = WeightReading::Outcome::accepted;
    r.weightKg = unit == WeightUnit::pounds ? r.value * kKgPerPound : r.value;
    r.wholeKg = static_cast<int>(std::floor(r.weightKg));
    return r;
}

bool acceptHeightCm(double cm) {
    return cm > 90 && cm < 230;
}
bool acceptFeet(double feet) {
    return feet > 2 && feet < 10;
}
bool acceptInches(double inches) {
    return inches >= 0 && inches < 100;
}

double heightCmFromFeetInches(double feet, double inches) {
    // Both steps round down: 5 ft 9 in gives 152 + 22.86 = 174.86, so 174 cm.
    return std::floor(std::floor(feet * kCmPerFoot) + inches * kCmPerInch);
}

std::string feetInchesText(double feet, double inches) {
    return formatShortest(feet) + " ft " + formatShortest(inches) + " in ";
}

}  // namespace fg
