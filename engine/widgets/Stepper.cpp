/*
 * Builds the two-halved control and turns presses into value changes. One touch listener on the
 * group serves both halves and tells them apart by where the press falls in local coordinates. The
 * value stays within its limits because the constructor and setValue clamp it and onTouch steps
 * only while there is room.
 */
#include "engine/widgets/Stepper.h"

#include <algorithm>

#include "engine/display/Line.h"
#include "engine/display/Rect.h"
#include "engine/display/Text.h"
#include "engine/widgets/Theme.h"

namespace eng {

// A maximum below the minimum is raised to it, since std::clamp needs ordered bounds: 5 and 3 give
// the range 5 to 5.
Stepper::Stepper(const WidgetEnv& env, int minimum, int maximum, int initial, Listener listener)
    : env_(env),
      min_(minimum),
      max_(std::max(minimum, maximum)),
      value_(std::clamp(initial, min_, max_)),
      listener_(std::move(listener)) {
    RoundedRect& frame = add<RoundedRect>(kWidth, kHeight, 5, Color::white());
    frame.setStroke(theme::kBlue, 1);
    frame.setHitTestable(true);
    add<Line>(Point{0, -kHeight / 2}, Point{0, kHeight / 2}, 1, theme::kBlue);
    add<Text>("-", theme::kFont, 22, theme::kBlue).setPosition(-kWidth / 4, -1);
    add<Text>("+", theme::kFont, 22, theme::kBlue).setPosition(kWidth / 4, -1);
    setTouchListener([this](const TouchEvent& e) { return onTouch(e); });
}

void Stepper::setValue(int v) {
    value_ = std::clamp(v, min_, max_);
}

bool Stepper::onTouch(const TouchEvent& e) {
    if (e.phase != TouchPhase::began) return true;
    const bool plus = contentToLocal({e.x, e.y}).x >= 0;
    Phase phase;
    if (plus) {
        phase = value_ < max_ ? Phase::increment : Phase::maxLimit;
        if (phase == Phase::increment) ++value_;
    } else {
        phase = value_ > min_ ? Phase::decrement : Phase::minLimit;
        if (phase == Phase::decrement) --value_;
    }
    if (listener_) {
        // The copy keeps the callable alive if the listener destroys the stepper.
        auto l = listener_;
        l(*this, phase);
    }
    return true;
}

}  // namespace eng
