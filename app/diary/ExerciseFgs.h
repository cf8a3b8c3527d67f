#pragma once
#include <optional>
#include <string_view>

namespace fg {

enum class Intensity { low, medium, high };

inline constexpr double kPoundsPerKg = 2.20462;
inline constexpr double kLowFactor = 0.00028;
inline constexpr double kMediumFactor = 0.00043;
inline constexpr double kHighFactor = 0.00072;

double intensityFactor(Intensity i);
const char* intensityKey(Intensity i);
// Whole FGS: floor(kg x 2.20462 x minutes x factor + 0.5); can be 0.
int exerciseFgs(double weightKg, double minutes, Intensity i);
// The weight the exercise formula uses: the stored `userPeso` text; 0 when it cannot be read.
double exerciseWeightKg(std::string_view userPeso);
// The minutes field: by the decimal rule a number with 1 < n < 300 (12.5 and 12,5 alike).
std::optional<double> readExerciseMinutes(std::string_view text);

}  // namespace fg
