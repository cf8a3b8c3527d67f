#pragma once
#include <functional>

#include "engine/display/Node.h"
#include "engine/widgets/WidgetEnv.h"

namespace eng {

// What a push control does at each step of a press; every callback but `inside` may be empty.
struct PressCallbacks {
    // Whether the control takes touches now; a disabled one passes them on.
    std::function<bool()> enabled;
    // Whether a point (content coordinates) counts as on the control for a release.
    std::function<bool(double x, double y)> inside;
    std::function<void(bool pressed)> show;
    std::function<void()> onPress;
    // The press is over: `released` when the finger lifted inside, false when it lifted outside or
    // the touch was cancelled. It may remove the control; nothing of the control is used after it.
    std::function<void(bool released)> onLift;
};

// The one press behaviour of the push controls (the Button widget, the app's icon buttons): a
// finger landing on `target` presses it and keeps the touch; while it moves the control looks
// pressed only inside; a drag beyond kDragSlop inside a scroll view hands the touch to the scroll
// view (no lift follows); lifting ends the press. Replaces the target's touch listener.
void attachPress(Node& target, const WidgetEnv& env, PressCallbacks callbacks);

}  // namespace eng
