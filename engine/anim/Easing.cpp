#include "engine/anim/Easing.h"

#include <algorithm>
#include <cmath>

namespace eng {

double ease(Easing easing, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (easing) {
        case Easing::linear:
            return t;
        case Easing::outQuad:
            return t * (2 - t);
        case Easing::inOutQuad:
            return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Easing::inExpo:
            // The plain curve starts at 2^-10, not 0; pin the ends so a move starts where it is.
            return t == 0 ? 0 : std::pow(2.0, 10 * (t - 1));
        case Easing::outExpo:
            return t == 1 ? 1 : 1 - std::pow(2.0, -10 * t);
    }
    return t;
}

}  // namespace eng
