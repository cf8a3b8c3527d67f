/*
 * Checks where points and bounds of nested objects land in content coordinates. Each test builds a
 * small tree under a root group, sets anchor, position, scale and rotation, and compares
 * localToContent, contentToLocal or contentBounds with values worked out by hand. Local points are
 * measured from an image's centre, with y pointing down, and the anchor is the local point that
 * sits on x, y.
 */
#include <gtest/gtest.h>

#include "engine/display/DisplayContext.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"

using namespace eng;

namespace {
struct Placement {
    const char* name;
    double x, y, anchorX, anchorY, xScale, yScale, rotation;
    Point local;     // a point of the 100 x 50 image, from its centre
    Point expected;  // where it lands in content coordinates
};
}  // namespace

TEST(Transform, APointOfARotatedScaledImageLandsWhereItShould) {
    // The order is: subtract the anchor, scale, turn, add x, y. In the fifth case (50, 25) less
    // (-50, -25) is (100, 50), scaled (200, 50), turned by 90 degrees (-50, 200), and moved by
    // (160, 240) gives (110, 440).
    const Placement cases[] = {
        {"plain: centre sits on x, y", 160, 240, 0, 0, 1, 1, 0, {0, 0}, {160, 240}},
        {"plain corner", 160, 240, 0, 0, 1, 1, 0, {50, 25}, {210, 265}},
        {"top-left anchor puts that corner on x, y", 10, 20, -50, -25, 1, 1, 0, {-50, -25}, {10, 20}},
        {"90 degrees turns clockwise (y down)", 160, 240, 0, 0, 1, 1, 90, {50, 0}, {160, 290}},
        {"scale then turn around the anchor", 160, 240, -50, -25, 2, 1, 90, {50, 25}, {110, 440}},
        {"-90 degrees", 0, 0, 0, 0, 1, 1, -90, {50, 0}, {0, -50}},
        {"tiny and huge scales of the curl shadows", 300, 240, 50, 0, 0.01, 115, 0, {-50, 1}, {299, 355}},
        {"180 degrees with an anchor off the image", 100, 100, 100, 0, 1, 1, 180, {50, 0}, {150, 100}},
    };
    for (const auto& c : cases) {
        DisplayContext ctx;
        Group root(&ctx);
        auto& img = root.add<Image>("assets/x.png", 100, 50);
        // The anchor comes before the position because setAnchor rewrites x and y to keep the
        // object where it is; the other way round, the position given here would not survive.
        img.setAnchor(c.anchorX, c.anchorY);
        img.setPosition(c.x, c.y);
        img.setScale(c.xScale, c.yScale);
        img.setRotation(c.rotation);
        const Point p = img.localToContent().apply(c.local);
        EXPECT_NEAR(p.x, c.expected.x, 1e-9) << c.name;
        EXPECT_NEAR(p.y, c.expected.y, 1e-9) << c.name;
        const Point back = img.contentToLocal(p);
        EXPECT_NEAR(back.x, c.local.x, 1e-9) << c.name;
        EXPECT_NEAR(back.y, c.local.y, 1e-9) << c.name;
    }
}

TEST(Transform, SettingTheAnchorDoesNotMoveTheObject) {
    const double rotations[] = {0, 30, 90, -135};
    for (double rot : rotations) {
        DisplayContext ctx;
        Group root(&ctx);
        auto& outer = root.add<Group>();
        outer.setPosition(40, 60);
        outer.setRotation(15);
        auto& img = outer.add<Image>("a.png", 80, 40);
        img.setPosition(100, 100);
        img.setScale(1.5, 0.5);
        img.setRotation(rot);
        const Bounds before = img.contentBounds();
        img.setAnchor(-40, 20);
        const Bounds after = img.contentBounds();
        EXPECT_NEAR(before.x, after.x, 1e-9) << rot;
        EXPECT_NEAR(before.y, after.y, 1e-9) << rot;
        EXPECT_NEAR(before.width, after.width, 1e-9) << rot;
        // x, y now name the new reference point: the left-bottom corner of the image.
        const Point corner = img.localToContent().apply({-40, 20});
        // An object's x and y are in its parent's frame, so they go through the transform of
        // outer, which is itself moved and turned, before they can be compared with a content
        // point.
        const Point xy = outer.localToContent().apply({img.x(), img.y()});
        EXPECT_NEAR(corner.x, xy.x, 1e-9) << rot;
        EXPECT_NEAR(corner.y, xy.y, 1e-9) << rot;
        // Turning now happens around that corner: it stays put.
        img.setRotation(rot + 45);
        const Point still = img.localToContent().apply({-40, 20});
        EXPECT_NEAR(still.x, corner.x, 1e-9) << rot;
        EXPECT_NEAR(still.y, corner.y, 1e-9) << rot;
    }
}

TEST(Transform, AnchorFractionNamesEdgesOfTheBounds) {
    DisplayContext ctx;
    Group root(&ctx);
    auto& img = root.add<Image>("a.png", 120, 99);
    // Fractions run from the top-left of the bounds, so (0, 0) makes x, y the top-left corner
    // instead of the centre.
    img.setAnchorFraction(0, 0);
    img.setPosition(100, -80);
    const Bounds b = img.contentBounds();
    EXPECT_DOUBLE_EQ(b.x, 100);
    EXPECT_DOUBLE_EQ(b.y, -80);
    EXPECT_DOUBLE_EQ(b.width, 120);
    EXPECT_DOUBLE_EQ(b.height, 99);
}

TEST(Transform, AGroupsBoundsFollowItsChildren) {
    DisplayContext ctx;
    Group root(&ctx);
    auto& g = root.add<Group>();
    g.add<Image>("a.png", 20, 20).setPosition(10, 10);  // 0..20
    g.add<Image>("b.png", 10, 40).setPosition(100, 0);  // 95..105, -20..20
    g.setPosition(5, 5);
    // Together the children span 0 to 105 across and -20 to 20 down; the group's own (5, 5) moves
    // that to a corner at (5, -15) with the size unchanged.
    const Bounds b = g.contentBounds();
    EXPECT_DOUBLE_EQ(b.x, 5);
    EXPECT_DOUBLE_EQ(b.y, -15);
    EXPECT_DOUBLE_EQ(b.width, 105);
    EXPECT_DOUBLE_EQ(b.height, 40);
}
