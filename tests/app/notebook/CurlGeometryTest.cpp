#include "app/notebook/CurlGeometry.h"

#include <gtest/gtest.h>

namespace {

using fg::curlLayout;

// Finger points (x already less 15) and the placements they give, from the curl's table:
// fold = x + (320 - x) / 2, angle = atan2(yStart - y, 320 - fold) in degrees.
TEST(CurlGeometry, PlacesEachImageByTheFoldAndTheAngle) {
    struct Case {
        double x, y, yStart, fold, angle;
    };
    const Case cases[] = {
        {100, 240, 240, 210, 0},                  // straight left
        {160, 140, 300, 240, 63.43494882292201},  // up: atan2(160, 80)
        {200, 300, 240, 260, -45},                // down: atan2(-60, 60)
        {0, 480, 0, 160, -71.56505117707799},     // far left and down: atan2(-480, 160)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y << " yStart " << c.yStart);
        const fg::CurlLayout l = curlLayout(c.x, c.y, c.yStart);
        EXPECT_DOUBLE_EQ(l.fold, c.fold);
        EXPECT_NEAR(l.angle, c.angle, 1e-9);

        EXPECT_DOUBLE_EQ(l.backPage.anchorX, 160 - c.fold - 2);
        EXPECT_DOUBLE_EQ(l.backPage.x, c.fold);
        EXPECT_NEAR(l.backPage.rotation, c.angle / 3, 1e-9);
        EXPECT_NEAR(l.backPage.maskRotation, -c.angle / 6, 1e-9);
        EXPECT_DOUBLE_EQ(l.backPage.maskX, 160 - c.fold);

        EXPECT_DOUBLE_EQ(l.backShadow.anchorX, 160 - c.fold);
        EXPECT_DOUBLE_EQ(l.backShadow.x, c.fold + 10 * c.x / 320);
        EXPECT_NEAR(l.backShadow.rotation, c.angle / 3, 1e-9);
        EXPECT_NEAR(l.backShadow.maskRotation, -c.angle / 6, 1e-9);
        EXPECT_DOUBLE_EQ(l.backShadow.maskX, 160 - c.fold - 10 * c.x / 320);

        for (const fg::CurlImagePlacement* strip : {&l.curlShadow, &l.basicShadow}) {
            EXPECT_DOUBLE_EQ(strip->x, c.fold);
            EXPECT_NEAR(strip->rotation, c.angle / 6, 1e-9);
        }
        EXPECT_DOUBLE_EQ(l.curlShadow.xScale, 1.01 - c.x / 320);
        EXPECT_DOUBLE_EQ(l.basicShadow.xScale, 1.01 - c.x / 960);

        // The page on top is cut along the fold: the mirror of the back page's mask.
        EXPECT_NEAR(l.topPageMaskRotation, c.angle / 6, 1e-9);
        EXPECT_DOUBLE_EQ(l.topPageMaskX, c.fold - 160);
    }
}

// With the example numbers written out: a finger at 115 (x 100) on the line it started on.
TEST(CurlGeometry, AFingerAt115OnItsStartingLine) {
    const fg::CurlLayout l = curlLayout(100, 240, 240);
    EXPECT_DOUBLE_EQ(l.fold, 210);
    EXPECT_DOUBLE_EQ(l.angle, 0);
    EXPECT_DOUBLE_EQ(l.backPage.anchorX, -52);
    EXPECT_DOUBLE_EQ(l.backPage.maskX, -50);
    EXPECT_DOUBLE_EQ(l.backShadow.x, 213.125);
    EXPECT_DOUBLE_EQ(l.backShadow.maskX, -53.125);
    EXPECT_DOUBLE_EQ(l.curlShadow.xScale, 0.6975);
    EXPECT_NEAR(l.basicShadow.xScale, 0.9058333333333333, 1e-12);
    EXPECT_DOUBLE_EQ(l.topPageMaskX, 50);
}

// Shown and hidden by the fold, at 291, 290 and 289 (x 262, 260 and 258).
TEST(CurlGeometry, TheCurlShowsFromFold290AndTheShadowBeneathBelowIt) {
    struct Case {
        double x;
        bool backShown, basicShown;
        double curlScale, basicScale;
    };
    const Case cases[] = {
        {262, false, false, 0.01, 0.01},
        {260, true, false, 1.01 - 260.0 / 320, 0.01},
        {258, true, true, 1.01 - 258.0 / 320, 1.01 - 258.0 / 960},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x);
        const fg::CurlLayout l = curlLayout(c.x, 200, 300);
        EXPECT_EQ(l.backPage.shown, c.backShown);
        EXPECT_EQ(l.backShadow.shown, c.backShown);
        EXPECT_EQ(l.curlShadow.shown, c.backShown);
        EXPECT_EQ(l.basicShadow.shown, c.basicShown);
        EXPECT_DOUBLE_EQ(l.curlShadow.xScale, c.curlScale);
        EXPECT_DOUBLE_EQ(l.basicShadow.xScale, c.basicScale);
    }
}

// The end of a drag: fold at the right edge, no angle, everything hidden and at rest.
TEST(CurlGeometry, AtTheRightEdgeEverythingIsHiddenAndTheTopPageWhole) {
    const fg::CurlLayout l = curlLayout(320, 0, 0);
    EXPECT_DOUBLE_EQ(l.fold, 320);
    EXPECT_DOUBLE_EQ(l.angle, 0);
    EXPECT_FALSE(l.backPage.shown || l.backShadow.shown || l.curlShadow.shown || l.basicShadow.shown);
    EXPECT_DOUBLE_EQ(l.curlShadow.xScale, 0.01);
    EXPECT_DOUBLE_EQ(l.basicShadow.xScale, 0.01);
    EXPECT_DOUBLE_EQ(l.topPageMaskX, 160);
    EXPECT_DOUBLE_EQ(l.topPageMaskRotation, 0);
}

}  // namespace
