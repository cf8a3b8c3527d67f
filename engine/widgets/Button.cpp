/*
 * Draws a push button as either one or two images or a plain plate, with a label on top, and
 * leaves the touch handling to attachPress. The callbacks given there read the button's options at
 * the time of the event, so a handler set later applies from then on. Each change of the pressed
 * state goes through showPressed.
 */
#include "engine/widgets/Button.h"

#include "engine/widgets/Press.h"

namespace eng {

Button::Button(const WidgetEnv& env, ButtonOptions options) : env_(env), options_(std::move(options)) {
    if (!options_.defaultFile.empty()) {
        default_ = &add<Image>(options_.defaultFile, options_.width, options_.height);
        // The pressed image is used only along with a default one; without it, a press changes
        // just the label's colour.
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
    attachPress(*this, env_,
                {.enabled = [this] { return enabled_; },
                 .inside = [this](double x, double y) { return inside(x, y); },
                 .show = [this](bool on) { showPressed(on); },
                 .onPress =
                     [this] {
                         if (options_.onPress) options_.onPress(*this);
                     },
                 .onLift =
                     [this](bool released) {
                         if (!released || !options_.onRelease) return;
                         // A copy: the handler may remove this button.
                         ButtonHandler h = options_.onRelease;
                         h(*this);
                     }});
}

void Button::setLabel(std::string label) {
    options_.label = std::move(label);
    label_->setText(options_.label);
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    // While disabled, the press listener returns before it reaches its show callback, so a pressed
    // look has to be cleared here.
    if (!enabled) showPressed(false);
    setAlpha(enabled ? 1.0 : 0.5);
}

bool Button::inside(double x, double y) const {
    const Point local = contentToLocal({x, y});
    // Exactly one of default_ and plate_ is set by the constructor.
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

}  // namespace eng
