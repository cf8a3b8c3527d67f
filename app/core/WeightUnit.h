#pragma once

namespace fg {

// The unit the profile's weight was typed in.
enum class WeightUnit { kilos, pounds };

// The stored forms of the units (settings `typeWeight` and `typeAltura`).
inline constexpr const char* kTypeWeightKilos = "kilos";
inline constexpr const char* kTypeWeightPounds = "libras";
inline constexpr const char* kTypeHeightCm = "cm";
inline constexpr const char* kTypeHeightFeetInches = "ft+in";

inline constexpr double kKgPerPound = 0.453592;
// The weight chart's factor from the stored kilograms to pounds.
inline constexpr double kPoundsPerKg = 2.2046;

}  // namespace fg
