/*
 * Maps a finger's position along a track to a value from 0 to 100 and places the fill and the knob
 * to match. A touch goes from onTouch through follow to setValue before the listener is told, so
 * it reads the new value; a direct setValue tells nobody.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>

#include "engine/widgets/Theme.h"

namespace eng {

namespace {
constexpr double kKnob = 28;
constexpr double kTrack = 2;
}  // namespace

Slider::Slider(const WidgetEnv& env, double width, double value, Listener listener)
    : env_(env), width_(width), value_(std::clamp(value, 0.0, 100.0)), listener_(std::move(listener)) {
    // Wider than the track by one knob, so the knob can be caught at both ends.
    Rect& hit = add<Rect>(width_ + kKnob, kKnob, Color::clear());
    hit.setHitTestable(true);
    add<Rect>(width_, kTrack, theme::kTrack);
    fill_ = &add<Rect>(width_, kTrack, theme::kBlue);
    knob_ = &add<RoundedRect>(kKnob, kKnob, kKnob / 2, Color::white());
    knob_->setStroke(theme::kHairline, 1);
    setTouchListener([this](const TouchEvent& e) { return onTouch(e); });
    setValue(value_);
}

void Slider::setValue(double v) {
    value_ = std::clamp(v, 0.0, 100.0);
    // At width 200 and value 25, the fill is 50 wide and centred at -75, with the knob at -50.
    const double along = width_ * value_ / 100.0;
    fill_->setSize(std::max(along, 0.01), kTrack);
    fill_->setX(-width_ / 2 + along / 2);
    knob_->setX(-width_ / 2 + along);
}

void Slider::follow(double contentX, double contentY) {
    const double local = contentToLocal({contentX, contentY}).x;
    setValue((local + width_ / 2) / width_ * 100.0);
}

bool Slider::onTouch(const TouchEvent& e) {
    // A cancelled touch is reported as ended too.
    const Phase phase = e.phase == TouchPhase::began   ? Phase::began
                        : e.phase == TouchPhase::moved ? Phase::moved
                                                       : Phase::ended;
    if (e.phase == TouchPhase::began) env_.touches.setFocus(handle(), e.id);
    if (phase == Phase::ended) env_.touches.setFocus({}, e.id);
    follow(e.x, e.y);
    if (listener_) {
        auto l = listener_;
        l(*this, phase);
    }
    return true;
}

}  // namespace eng
