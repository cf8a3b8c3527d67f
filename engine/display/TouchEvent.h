#pragma once
#include <functional>

#include "engine/display/Handle.h"

namespace eng {

enum class TouchPhase { began, moved, ended, cancelled };

// One touch event in content coordinates. xStart/yStart are where the touch began.
struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    double x = 0, y = 0, xStart = 0, yStart = 0;
    int id = 0;           // one finger (the mouse) is id 0
    Handle<Node> target;  // the object whose listener is being called
};

struct TapEvent {
    double x = 0, y = 0;
    Handle<Node> target;
};

// A listener returns true when it handled the event; false passes it to the object beneath.
using TouchListener = std::function<bool(const TouchEvent&)>;
using TapListener = std::function<bool(const TapEvent&)>;

}  // namespace eng
