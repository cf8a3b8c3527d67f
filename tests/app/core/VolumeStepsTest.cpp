#include "app/core/VolumeSteps.h"

#include <gtest/gtest.h>

namespace fg {
namespace {

TEST(VolumeSteps, exactTenthsHeldWithinZeroAndOne) {
    double v = 0.4;
    const double up[] = {0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.0};
    for (double expected : up) {
        v = volumeUp(v);
        EXPECT_EQ(v, expected);
    }
    EXPECT_EQ(v, 1.0);
    for (int i = 0; i < 12; ++i) v = volumeDown(v);
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(volumeDown(0.0), 0.0);
    EXPECT_EQ(volumeUp(0.33), 0.43);  // a slider value keeps its hundredths
    EXPECT_EQ(volumeDown(0.05), 0.0);
    EXPECT_EQ(volumeUp(0.95), 1.0);
    EXPECT_EQ(volumeUp(1.7), 1.0);  // out of range: held at the bound
    EXPECT_EQ(volumeDown(-2), 0.0);
}

}  // namespace
}  // namespace fg
