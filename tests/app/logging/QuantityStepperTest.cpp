/*
 * Checks a stepper whose start and step depend on the measure, and the points it gives for the
 * quantity reached.
 */
#include "app/logging/QuantityStepper.h"

#include <gtest/gtest.h>

#include "app/core/Format.h"

namespace fg {
namespace {

TEST(QuantityStepper, gramsStepByTenFromZero) {
    QuantityStepper s("gr");
    EXPECT_EQ(s.quantity(), 0);
    EXPECT_EQ(s.fgsEaten(4, 100), 0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(s.up());
    EXPECT_EQ(s.quantity(), 30);
    EXPECT_DOUBLE_EQ(s.fgsEaten(4, 100), 1);  // 1.2 to the half point
    EXPECT_DOUBLE_EQ(s.fgsEaten(5, 100), 1.5);
    // More presses than there are steps: the quantity stays at 990, which is 99 steps of 10.
    for (int i = 0; i < 200; ++i) s.up();
    EXPECT_EQ(s.quantity(), 990);
    EXPECT_FALSE(s.up());
    QuantityStepper ml("ml");
    ml.up();
    EXPECT_EQ(ml.quantity(), 10);
}

TEST(QuantityStepper, piecesStepByHalvesFromOneAndStopAtTheEnds) {
    QuantityStepper s("ud");
    EXPECT_EQ(s.quantity(), 1);
    EXPECT_FALSE(s.down());
    EXPECT_EQ(s.quantity(), 1);
    s.up();
    EXPECT_EQ(formatShortest(s.quantity()), "1.5");
    // With the press above this makes 99 steps, so the quantity is 1 + 99 * 0.5 = 50.5 and value()
    // is the step count, 99.
    for (int i = 0; i < 98; ++i) s.up();
    EXPECT_EQ(s.quantity(), 50.5);
    EXPECT_EQ(s.value(), 99);
    EXPECT_FALSE(s.up());
    EXPECT_TRUE(s.down());
    EXPECT_EQ(s.quantity(), 50);
    EXPECT_DOUBLE_EQ(s.fgsEaten(2, 0), 100);  // a reference of 0 counts as 1
}

}  // namespace
}  // namespace fg
