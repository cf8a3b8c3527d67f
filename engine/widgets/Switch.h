#pragma once
#include <functional>

#include "engine/display/Group.h"
#include "engine/display/Rect.h"
#include "engine/widgets/WidgetEnv.h"

namespace eng {

class Switch;

// Whether changing a widget's state from code tells its handler.
enum class Notify { no, yes };

// An on/off switch. One handler is called when the finger lands (the state it shows then) and
// again when it lifts (after the switch has flipped), so the state after the release is the one
// that stays.
class Switch : public Group {
  public:
    static constexpr double kWidth = 51, kHeight = 31;

    Switch(const WidgetEnv& env, bool initiallyOn, std::function<void(Switch&)> handler);

    bool isOn() const { return on_; }
    void setState(bool on, Notify notify = Notify::no);

  private:
    bool onTouch(const TouchEvent& e);
    void paint();
    void call();

    WidgetEnv env_;  // a copy: it names the engine's parts, which outlive every widget
    bool on_;
    std::function<void(Switch&)> handler_;
    RoundedRect* track_ = nullptr;  // owned by this group
    RoundedRect* knob_ = nullptr;   // owned by this group
};

}  // namespace eng
