#pragma once

namespace eng {

// How a scene change looks. slide*: the new scene pushes the old one out in that direction;
// from*: the new scene slides in over the old one from that side; fade: the old fades out, then
// the new fades in; crossFade: both at once.
enum class SceneEffect {
    none,
    fade,
    crossFade,
    slideLeft,
    slideRight,
    slideUp,
    slideDown,
    fromLeft,
    fromRight,
    fromTop,
    fromBottom,
};

// Overlays slide in from the top in this time unless told otherwise.
inline constexpr long kOverlayTimeMs = 400;

}  // namespace eng
