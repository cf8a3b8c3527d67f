#pragma once
#include <optional>

#include "engine/display/Group.h"
#include "engine/widgets/WidgetEnv.h"

namespace eng {

// A turning activity indicator, centred on its origin; it turns only between start() and stop().
class Spinner : public Group {
  public:
    static constexpr int64_t kStepMs = 80;

    Spinner(const WidgetEnv& env, double size = 30);
    ~Spinner() override;
    void start();
    void stop();
    bool isSpinning() const { return timer_.has_value(); }

  private:
    void step();

    WidgetEnv env_;  // a copy: it names the engine's parts, which outlive every widget
    std::optional<TimerId> timer_;
};

}  // namespace eng
