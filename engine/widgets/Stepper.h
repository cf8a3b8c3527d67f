#pragma once
#include <functional>

#include "engine/display/Group.h"
#include "engine/widgets/WidgetEnv.h"

namespace eng {

// A minus/plus stepper between a minimum and a maximum, centred on its origin. A press on either
// half steps the value by one and reports increment or decrement; a press that would pass a limit
// leaves the value and reports minLimit or maxLimit.
class Stepper : public Group {
  public:
    static constexpr double kWidth = 94, kHeight = 29;
    enum class Phase { increment, decrement, minLimit, maxLimit };
    using Listener = std::function<void(Stepper&, Phase)>;

    Stepper(const WidgetEnv& env, int minimum, int maximum, int initial, Listener listener);

    int value() const { return value_; }
    void setValue(int v);
    int minimum() const { return min_; }
    int maximum() const { return max_; }

  private:
    bool onTouch(const TouchEvent& e);

    WidgetEnv env_;  // a copy: it names the engine's parts, which outlive every widget
    int min_, max_, value_;
    Listener listener_;
};

}  // namespace eng
