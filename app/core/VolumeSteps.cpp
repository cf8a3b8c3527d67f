/*
 * Steps a volume in whole hundredths, so repeated steps gather no floating-point error.
 */
#include "app/core/VolumeSteps.h"

#include <algorithm>
#include <cmath>

namespace fg {
namespace {

constexpr long kFull = 100;  // hundredths
constexpr long kStep = 10;

// NaN and infinities count as 0. 0.456 becomes 46, so one step up gives 0.56.
long hundredths(double volume) {
    if (!std::isfinite(volume)) return 0;
    return std::clamp(std::lround(volume * kFull), 0L, kFull);
}

}  // namespace

double volumeUp(double volume) {
    return static_cast<double>(std::min(hundredths(volume) + kStep, kFull)) / kFull;
}

double volumeDown(double volume) {
    return static_cast<double>(std::max(hundredths(volume) - kStep, 0L)) / kFull;
}

}  // namespace fg
