#include "engine/core/Clock.h"

#include <chrono>

namespace eng {

namespace {
int64_t steadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

SystemClock::SystemClock() : startNanos_(steadyNanos()) {}

int64_t SystemClock::millis() const {
    return (steadyNanos() - startNanos_) / 1'000'000;
}

int64_t SystemClock::epochSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace eng
