#pragma once

namespace eng {

enum class Easing { linear, outQuad, inOutQuad, inExpo, outExpo };

// Maps the share of a transition's time that has passed (0..1) to the share of the way covered.
// Every easing gives exactly 0 at 0 and exactly 1 at 1; values outside 0..1 are clamped.
double ease(Easing easing, double t);

}  // namespace eng
