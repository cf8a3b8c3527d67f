#include <gtest/gtest.h>

#include "FakeImages.h"
#include "engine/display/Group.h"
#include "engine/display/HitTest.h"
#include "engine/display/MaskGeometry.h"
#include "engine/display/Rect.h"

using namespace eng;

namespace {
// A 100 x 60 mask whose left half is white (shows) and right half black (hides).
FakeImages halfMask() {
    FakeImages images;
    images.pictures["mask.png"] = {{100, 60}, [](Point p) { return p.x < 50 ? 1.0 : 0.0; }};
    return images;
}
}  // namespace

TEST(Mask, LiesInTheObjectsFrameRelativeToItsCentre) {
    struct Case {
        const char* name;
        double maskX, maskY, maskRotation;
        Point local;
        bool shows;
    };
    const Case cases[] = {
        {"centred: left of centre shows", 0, 0, 0, {-10, 0}, true},
        {"centred: right of centre hidden", 0, 0, 0, {10, 0}, false},
        {"outside the mask is hidden even on white", 0, 0, 0, {-10, 35}, false},
        {"shifted right by 30: 10 right of centre now shows", 30, 0, 0, {10, 0}, true},
        {"shifted down by 40: below the old edge shows", 0, 40, 0, {-10, 45}, true},
        {"turned 180: the white half is on the right", 0, 0, 180, {10, 0}, true},
        {"turned 180: the left is hidden", 0, 0, 180, {-10, 0}, false},
        {"turned 90: the white half is at the top", 0, 0, 90, {0, -10}, true},
        {"turned 90: the bottom is hidden", 0, 0, 90, {0, 10}, false},
    };
    FakeImages images = halfMask();
    for (const auto& c : cases) {
        DisplayContext ctx;
        Group root(&ctx);
        auto& r = root.add<Rect>(200, 200);
        r.setMask(makeMask("mask.png"));
        r.setMaskX(c.maskX);
        r.setMaskY(c.maskY);
        r.setMaskRotation(c.maskRotation);
        EXPECT_EQ(passesMask(r, c.local, &images), c.shows) << c.name;
    }
}

TEST(Mask, FollowsItsObjectAndCutsTouchesUnlessTheObjectTakesThemWhole) {
    FakeImages images = halfMask();
    DisplayContext ctx;
    ctx.images = &images;
    Group root(&ctx);
    const MaskRef shared = makeMask("mask.png");
    auto& a = root.add<Rect>(200, 200);
    auto& b = root.add<Rect>(200, 200);
    a.setMask(shared);
    b.setMask(shared);
    a.setPosition(100, 100);
    b.setPosition(400, 100);
    b.setRotation(180);  // the object turns, and its mask with it
    b.setMaskX(-20);

    auto hits = [&](Point p) { return hitTest(root, p, &images).size(); };
    EXPECT_EQ(hits({90, 100}), 2u);   // a's white half (a and the root)
    EXPECT_EQ(hits({110, 100}), 0u);  // a's black half
    // b is turned: its local (-10, 0) is content (410, 100); with the mask moved 20 left, local
    // (-30, 0) sits at mask x 40 (white) while local (-10, 0) sits at mask x 60 (black).
    EXPECT_EQ(hits({430, 100}), 2u);
    EXPECT_EQ(hits({410, 100}), 0u);
    b.setHitTestMasked(false);
    EXPECT_EQ(hits({410, 100}), 2u);  // the whole rectangle takes touches

    // The same geometry that the renderer uses: the mask's top-left corner in the object's frame.
    const Point corner = maskToLocal(b, {100, 60}).apply({0, 0});
    EXPECT_NEAR(corner.x, -70, 1e-9);
    EXPECT_NEAR(corner.y, -30, 1e-9);
}

TEST(Mask, AMaskOnAGroupCutsTouchesOnItsChildren) {
    FakeImages images = halfMask();
    DisplayContext ctx;
    Group root(&ctx);
    auto& g = root.add<Group>();
    g.setPosition(160, 240);
    g.setMask(makeMask("mask.png"));
    auto& child = g.add<Rect>(300, 300);
    child.setTouchListener([](const TouchEvent&) { return true; });
    EXPECT_EQ(hitTest(root, {150, 240}, &images).size(), 3u);
    EXPECT_TRUE(hitTest(root, {170, 240}, &images).empty());
    EXPECT_TRUE(hitTest(root, {150, 300}, &images).empty());  // below the mask
    images.pictures.clear();                                  // a mask that cannot be read hides everything
    EXPECT_TRUE(hitTest(root, {150, 240}, &images).empty());
}
