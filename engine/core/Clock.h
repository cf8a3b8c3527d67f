#pragma once
#include <cstdint>

namespace eng {

// The one source of time. Engine time (milliseconds) drives timers and transitions; epoch
// seconds are "now" for the app's dates. Local dates use the process's time zone (TZ).
class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds of engine time since the clock was made; never goes back.
    virtual int64_t millis() const = 0;
    // Seconds since the Unix epoch, UTC.
    virtual int64_t epochSeconds() const = 0;
};

// The desktop's clock: a monotonic engine time and the system's wall clock.
class SystemClock final : public Clock {
  public:
    SystemClock();
    int64_t millis() const override;
    int64_t epochSeconds() const override;

  private:
    int64_t startNanos_;
};

// Moves only when told, so every timing in a test or a script is exact and repeatable.
// Its wall clock starts at `startEpochSeconds` and advances with engine time.
class VirtualClock final : public Clock {
  public:
    explicit VirtualClock(int64_t startEpochSeconds = 1767225600 /* 2026-01-01T00:00:00Z */)
        : startEpoch_(startEpochSeconds) {}
    int64_t millis() const override { return millis_; }
    int64_t epochSeconds() const override { return startEpoch_ + millis_ / 1000; }
    void advance(int64_t ms) { millis_ += ms < 0 ? 0 : ms; }
    // Jumps the wall clock without moving engine time (a day change in a test).
    void setEpochSeconds(int64_t s) { startEpoch_ = s - millis_ / 1000; }

  private:
    int64_t startEpoch_;
    int64_t millis_ = 0;
};

}  // namespace eng
