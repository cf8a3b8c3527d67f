#pragma once
#include <string>

#include "engine/display/Geometry.h"
#include "engine/display/TouchEvent.h"
#include "engine/scene/KeyEvent.h"

namespace eng {

// One thing a backend saw, in the window's pixels where it has a place.
struct InputEvent {
    enum class Type { touch, key, text, backspace, enter, resize, redraw, quit };
    Type type = Type::redraw;
    TouchPhase phase = TouchPhase::began;     // touch
    Point pixel;                              // touch
    KeyEvent key{Key::back, KeyPhase::down};  // key; backspace uses key.phase
    std::string text;                         // text: UTF-8
    int width = 0, height = 0;                // resize: the new drawable size in pixels
};

}  // namespace eng
