#pragma once
#include <cstdint>
#include <string>

#include "app/core/App.h"
#include "engine/display/Color.h"
#include "engine/display/Text.h"

namespace fg {

// The blue of the menu's labels.
inline const eng::Color kMenuBlue = eng::Color::rgb255(0, 122, 255);
inline const eng::Color kGaugeGreen = eng::Color::rgb255(159, 193, 110);
inline constexpr double kSliderWidth = 250;
// Where the volume slider stands when the panel opens: the widget's own default, whatever the
// saved volume.
inline constexpr double kSliderDefault = 50;

// Keeps a one-line label no wider than `width` by the engine's fitting rule: it shrinks down to
// `floor` points, then ends in "…".
void fitOneLine(eng::Text& text, double width, double floor);

// Tells the user that a change could not be saved.
void tellNotSaved(App& app);

}  // namespace fg
