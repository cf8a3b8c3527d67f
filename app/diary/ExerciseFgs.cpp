/*
 * Turns weight, minutes and intensity into whole FGS and reads the texts those numbers come from.
 * Unreadable weight becomes 0, while unusable minutes give no value, so the caller can refuse
 * them.
 */
#include "app/diary/ExerciseFgs.h"

#include "app/core/Format.h"

namespace fg {

double intensityFactor(Intensity i) {
    switch (i) {
        case Intensity::low:
            return kLowFactor;
        case Intensity::medium:
            return kMediumFactor;
        case Intensity::high:
            return kHighFactor;
    }
    return kLowFactor;
}

const char* intensityKey(Intensity i) {
    switch (i) {
        case Intensity::low:
            return "Low intensity";
        case Intensity::medium:
            return "Medium intensity";
        case Intensity::high:
            return "High intensity";
    }
    return "Low intensity";
}

int exerciseFgs(double weightKg, double minutes, Intensity i) {
    // For 70 kg, 30 minutes and medium: 70 x 2.20462 x 30 x 0.00043 is about 1.99, giving 2.
    return static_cast<int>(roundWhole(weightKg * kPoundsPerKg * minutes * intensityFactor(i)));
}

double exerciseWeightKg(std::string_view userPeso) {
    return parseNumber(userPeso).value_or(0);
}

std::optional<double> readExerciseMinutes(std::string_view text) {
    auto n = parseDecimal(text);
    if (!n || *n <= 1 || *n >= 300) return std::nullopt;
    return n;
}

}  // namespace fg
