/*
 * Steps a clock by hand to check how elapsed time feeds wall time, and reads the system clock
 * twice to see that it does not go back.
 */
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

TEST(VirtualClock, MovesOnlyWhenToldAndKeepsWallClockInStep) {
    eng::VirtualClock clock(1'000'000);
    EXPECT_EQ(clock.millis(), 0);
    EXPECT_EQ(clock.epochSeconds(), 1'000'000);
    clock.advance(2500);
    EXPECT_EQ(clock.millis(), 2500);
    // 2500 ms adds two whole seconds to the start, and the other 500 ms do not show.
    EXPECT_EQ(clock.epochSeconds(), 1'000'002);
    clock.advance(-100);  // engine time never goes back
    EXPECT_EQ(clock.millis(), 2500);
    clock.setEpochSeconds(5'000'000);
    EXPECT_EQ(clock.epochSeconds(), 5'000'000);
    EXPECT_EQ(clock.millis(), 2500);
}

TEST(SystemClock, EngineTimeIsMonotonic) {
    eng::SystemClock clock;
    const auto a = clock.millis();
    EXPECT_GE(clock.millis(), a);
    EXPECT_GT(clock.epochSeconds(), 1'700'000'000);
}
