#pragma once
#include <functional>

#include "engine/display/Group.h"
#include "engine/display/Rect.h"
#include "engine/widgets/WidgetEnv.h"

namespace eng {

// A horizontal slider from 0 to 100, centred on its origin. It reports its value while the
// finger moves and when it lifts.
class Slider : public Group {
  public:
    enum class Phase { began, moved, ended };
    using Listener = std::function<void(Slider&, Phase)>;

    Slider(const WidgetEnv& env, double width, double value, Listener listener);

    double value() const { return value_; }
    void setValue(double v);

  private:
    bool onTouch(const TouchEvent& e);
    void follow(double contentX, double contentY);

    WidgetEnv env_;  // a copy: it names the engine's parts, which outlive every widget
    double width_;
    double value_;
    Listener listener_;
    Rect* fill_ = nullptr;         // owned by this group
    RoundedRect* knob_ = nullptr;  // owned by this group
};

}  // namespace eng
