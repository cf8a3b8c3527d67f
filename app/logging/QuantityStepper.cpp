/*
 * Counts presses in a clamped integer and works the quantity out from it with a start and step
 * fixed at construction.
 */
#include "app/logging/QuantityStepper.h"

#include "app/core/Format.h"

namespace fg {
namespace {

bool isBulkMeasure(std::string_view m) {
    return m == "gr" || m == "ml";
}

}  // namespace

QuantityStepper::QuantityStepper(std::string_view measure)
    : start_(isBulkMeasure(measure) ? 0 : 1), step_(isBulkMeasure(measure) ? 10 : 0.5) {}

bool QuantityStepper::up() {
    if (value_ >= kMaxValue) return false;
    ++value_;
    return true;
}

bool QuantityStepper::down() {
    if (value_ <= 0) return false;
    --value_;
    return true;
}

// At value 3 in "gr", 5 points per 100 give 5 x 30 / 100 = 1.5.
double QuantityStepper::fgsEaten(double recordFgs, double reference) const {
    return roundHalfPoint(recordFgs * quantity() / (reference > 0 ? reference : 1));
}

}  // namespace fg
