#pragma once
#include <string>
#include <string_view>

namespace fg {

// The quantity stepper: the widget's own value runs 0 to 99; each step moves the quantity by 10
// for grams and millilitres (from 0) and by 0.5 for any other measure (from 1). The quantity is
// worked out from the value, so it stays exact after any number of presses.
class QuantityStepper {
  public:
    static constexpr int kMaxValue = 99;

    explicit QuantityStepper(std::string_view measure);
    // Presses at either end of the range change nothing. True when the quantity changed.
    bool up();
    bool down();

    double quantity() const { return start_ + value_ * step_; }
    int value() const { return value_; }
    // FGS of the quantity: fgs x quantity / reference, to the nearest half point (a reference of
    // 0 or less counts as 1).
    double fgsEaten(double recordFgs, double reference) const;

  private:
    double start_;
    double step_;
    int value_ = 0;
};

}  // namespace fg
