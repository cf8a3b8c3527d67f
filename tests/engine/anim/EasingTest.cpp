/*
 * Checks the easing curves, which map the elapsed share of a move to the share of the distance
 * covered, at known points and then over the whole range.
 */
#include <gtest/gtest.h>

#include "engine/anim/Easing.h"

using eng::Easing;

TEST(Easing, ValuesAtKnownPoints) {
    struct Case {
        Easing easing;
        double t, expected;
    };
    // Worked by hand: outQuad at 0.25 is 1 - 0.75 x 0.75 = 0.4375, and inExpo at 0.9 is 2 to the
    // power -1 = 0.5.
    const Case cases[] = {
        {Easing::linear, 0.25, 0.25},     {Easing::linear, 0.5, 0.5},       {Easing::outQuad, 0.5, 0.75},
        {Easing::outQuad, 0.25, 0.4375},  {Easing::inOutQuad, 0.25, 0.125}, {Easing::inOutQuad, 0.5, 0.5},
        {Easing::inOutQuad, 0.75, 0.875}, {Easing::inExpo, 0.5, 0.03125},   {Easing::inExpo, 0.9, 0.5},
        {Easing::outExpo, 0.5, 0.96875},  {Easing::outExpo, 0.1, 0.5},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(eng::ease(c.easing, c.t), c.expected, 1e-12) << int(c.easing) << " " << c.t;
}

TEST(Easing, EveryEasingStartsAtZeroEndsAtOneAndClampsOutside) {
    for (Easing e : {Easing::linear, Easing::outQuad, Easing::inOutQuad, Easing::inExpo, Easing::outExpo}) {
        // Exact on purpose: the plain inExpo power gives about 0.001 at 0, which would make a move
        // jump as it starts.
        EXPECT_EQ(eng::ease(e, 0), 0) << int(e);
        EXPECT_EQ(eng::ease(e, 1), 1) << int(e);
        EXPECT_EQ(eng::ease(e, -3), 0) << int(e);
        EXPECT_EQ(eng::ease(e, 7), 1) << int(e);
        double last = 0;
        for (int i = 1; i <= 100; ++i) {  // never goes back along the way
            const double v = eng::ease(e, i / 100.0);
            EXPECT_GE(v, last) << int(e) << " " << i;
            last = v;
        }
    }
}
