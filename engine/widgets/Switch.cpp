/*
 * Draws a track and a knob and flips between two states on touch. Each change of on_ is followed
 * by paint, so the picture follows the state, and the handler runs after both and can read the new
 * state from the switch it is given. The switch holds the touch's focus from landing until the
 * touch ends or is cancelled.
 */
#include "engine/widgets/Switch.h"

#include "engine/widgets/Theme.h"

namespace eng {

Switch::Switch(const WidgetEnv& env, bool initiallyOn, std::function<void(Switch&)> handler)
    : env_(env), on_(initiallyOn), handler_(std::move(handler)) {
    track_ = &add<RoundedRect>(kWidth, kHeight, kHeight / 2);
    track_->setStroke(theme::kHairline, 1);
    knob_ = &add<RoundedRect>(kHeight - 4, kHeight - 4, (kHeight - 4) / 2, Color::white());
    knob_->setStroke(theme::kHairline, 1);
    setTouchListener([this](const TouchEvent& e) { return onTouch(e); });
    paint();
}

void Switch::paint() {
    track_->setFill(on_ ? theme::kOnGreen : Color::white());
    // The knob sits (51 - 31) / 2 = 10 to either side of the centre, which leaves 2 of track
    // around it.
    knob_->setX(on_ ? (kWidth - kHeight) / 2 : -(kWidth - kHeight) / 2);
}

void Switch::setState(bool on, Notify notify) {
    on_ = on;
    paint();
    if (notify == Notify::yes) call();
}

void Switch::call() {
    if (!handler_) return;
    auto h = handler_;  // may remove this switch
    h(*this);
}

bool Switch::onTouch(const TouchEvent& e) {
    switch (e.phase) {
        case TouchPhase::began:
            env_.touches.setFocus(handle(), e.id);
            call();
            return true;
        case TouchPhase::moved:
            return true;
        case TouchPhase::ended:
            env_.touches.setFocus({}, e.id);
            on_ = !on_;
            paint();
            call();
            return true;
        // A cancelled touch gives back the focus without flipping, so the handler gets no second
        // call.
        case TouchPhase::cancelled:
            env_.touches.setFocus({}, e.id);
            return true;
    }
    return true;
}

}  // namespace eng
