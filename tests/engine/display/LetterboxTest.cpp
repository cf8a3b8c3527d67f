/*
 * Checks how a 320 x 480 content area is fitted into windows of other shapes: the scale, the
 * screen origin in content points, and the conversions between pixels and content in both
 * directions.
 */
#include <gtest/gtest.h>

#include "engine/display/Letterbox.h"

using namespace eng;

TEST(Letterbox, MapsWindowPixelsToContentPoints) {
    struct Case {
        const char* name;
        int w, h;
        double scale, originX, originY;
        Point pixel, content;
    };
    // The smaller ratio wins: 768 / 320 is 2.4 but 1024 / 480 is 2.133, so that window is 360
    // points wide, and half of the spare 40 puts its left edge at -20.
    const Case cases[] = {
        {"2:3 exact, double scale", 640, 960, 2, 0, 0, {320, 480}, {160, 240}},
        {"3:4 window: bands left and right", 768, 1024, 1024 / 480.0, -20, 0, {384, 512}, {160, 240}},
        {"3:4: the left band's edge is the screen origin", 768, 1024, 1024 / 480.0, -20, 0, {0, 0}, {-20, 0}},
        {"9:16 window: bands top and bottom", 1080, 1920, 3.375, 0, -150 / 3.375, {0, 150}, {0, 0}},
        {"9:16: bottom right of the content", 1080, 1920, 3.375, 0, -150 / 3.375, {1080, 1770}, {320, 480}},
        {"9:16 at 640 x 1136", 640, 1136, 2, 0, -44, {320, 568}, {160, 240}},
    };
    for (const auto& c : cases) {
        Letterbox lb(c.w, c.h);
        EXPECT_NEAR(lb.scale(), c.scale, 1e-9) << c.name;
        EXPECT_NEAR(lb.screenOriginX(), c.originX, 1e-9) << c.name;
        EXPECT_NEAR(lb.screenOriginY(), c.originY, 1e-9) << c.name;
        const Point p = lb.pixelToContent(c.pixel);
        EXPECT_NEAR(p.x, c.content.x, 1e-9) << c.name;
        EXPECT_NEAR(p.y, c.content.y, 1e-9) << c.name;
        const Point back = lb.contentToPixel(c.content);
        EXPECT_NEAR(back.x, c.pixel.x, 1e-9) << c.name;
        EXPECT_NEAR(back.y, c.pixel.y, 1e-9) << c.name;
        EXPECT_NEAR(lb.screenWidth() * lb.scale(), c.w, 1e-9) << c.name;
    }
}

TEST(Letterbox, ADegenerateWindowStillHasAScale) {
    // An empty window counts as one pixel wide, so the scale stays above zero and can be divided
    // by.
    Letterbox lb(0, 0);
    EXPECT_GT(lb.scale(), 0);
    EXPECT_EQ(lb.pixelWidth(), 1);
}
