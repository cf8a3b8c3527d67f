#include "engine/widgets/Button.h"

#include <cmath>

namespace eng {

Button::Button(const WidgetEnv& env, ButtonOptions options) : env_(env), options_(std::move(options)) {
    if (!options_.defaultFile.empty()) {
        default_ = &add<Image>(options_.defaultFile, options_.width, options_.height);
        if (!options_.overFile.empty()) {
            over_ = &add<Image>(options_.overFile, options_.width, options_.height);
            over_->setVisible(false);
        }
    } else {
        // A plain button still needs an area that takes touches.
        plate_ = &add<RoundedRect>(options_.width, options_.height, 8, Color::clear());
        plate_->setHitTestable(true);
    }
    label_ = &add<Text>(options_.label, options_.font, options_.fontSize, options_.labelColor);
    setTouchListener([this](const TouchEvent& e) { return onTouch(e); });
}

void Button::setLabel(std::string label) {
    options_.label = std::move(label);
    label_->setText(options_.label);
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) showPressed(false);
    setAlpha(enabled ? 1.0 : 0.5);
}

bool Button::inside(double x, double y) const {
    const Point local = contentToLocal({x, y});
    const Bounds b = default_ ? default_->localBounds() : plate_->localBounds();
    return b.contains(local);
}

void Button::showPressed(bool on) {
    pressed_ = on;
    if (over_) {
        over_->setVisible(on);
        default_->setVisible(!on);
    }
    if (plate_) plate_->setFill(on ? theme::kTrack : Color::clear());
    label_->setColor(on ? options_.labelColorOver : options_.labelColor);
}

bool Button::onTouch(const TouchEvent& e) {
    if (!enabled_) return false;
    switch (e.phase) {
        case TouchPhase::began:
            env_.touches.setFocus(handle(), e.id);
            showPressed(true);
            if (options_.onPress) options_.onPress(*this);
            return true;
        case TouchPhase::moved:
            if (std::hypot(e.x - e.xStart, e.y - e.yStart) > kDragSlop && passDragToScroller(*this, e)) {
                showPressed(false);
                return true;
            }
            if (env_.touches.focus(e.id).get() == this) showPressed(inside(e.x, e.y));
            return true;
        case TouchPhase::ended: {
            const bool release = pressed_ && inside(e.x, e.y);
            showPressed(false);
            env_.touches.setFocus({}, e.id);
            // The handler may remove this button; nothing of it is touched afterwards.
            if (release && options_.onRelease) {
                ButtonHandler h = options_.onRelease;
                h(*this);
            }
            return true;
        }
        case TouchPhase::cancelled:
            showPressed(false);
            env_.touches.setFocus({}, e.id);
            return true;
    }
    return true;
}

}  // namespace eng
