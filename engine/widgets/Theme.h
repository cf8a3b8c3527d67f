#pragma once
#include "engine/display/Color.h"

namespace eng::theme {

// The one flat, light look of every widget: white surfaces, hairline separators, blue labels.
inline constexpr Color kBlue = Color::rgb255(0, 122, 255);
inline constexpr Color kBluePressed = Color::rgb255(0, 122, 255, 90);
inline constexpr Color kHairline = Color::rgb255(200, 199, 204);
inline constexpr Color kTrack = Color::rgb255(229, 229, 234);
inline constexpr Color kOnGreen = Color::rgb255(76, 217, 100);
inline constexpr Color kBarBackground = Color::rgb255(247, 247, 247);
inline constexpr Color kDimmed = Color::rgb255(0, 0, 0, 100);
inline constexpr const char* kFont = "Bariol";
inline constexpr double kLabelSize = 17;

}  // namespace eng::theme
