/*
 * Draws small scenes into memory and compares single pixels with colours worked out by hand. A
 * test adds shapes or pictures to a canvas's root group, draws, and reads colours back at content
 * points, so the same coordinates serve at different output sizes. Changes to the scene reach the
 * frame only through a draw, so each scene is finished first. The end turns to frames themselves:
 * saving one, and finding the rows that differ between two.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Line.h"
#include "engine/display/Rect.h"
#include "engine/display/Text.h"
#include "engine/render/Renderer.h"

using namespace eng;

namespace {

// Members are built top to bottom and destroyed in reverse. The root holds on to the context's
// address and the context to the renderer's, so keep this order: the tree must go first.
struct Canvas {
    Renderer renderer{FG_TEST_DATA_DIR};
    DisplayContext ctx;
    Group root{&ctx};
    Letterbox screen;
    PixelBuffer frame;

    explicit Canvas(int w = 320, int h = 480) : screen(w, h), frame(w, h) {
        ctx.measurer = &renderer;
        ctx.images = &renderer;
        renderer.setContentScale(screen.scale());
    }
    void draw() { renderer.render(root, screen, frame); }
    // The colour at a content point, as bytes.
    std::array<int, 3> at(double x, double y) const {
        // The casts drop the fraction, so the pixel that contains the point is read: on a 640 x
        // 960 canvas (95, 100) is pixel (190, 200).
        const Point p = screen.contentToPixel({x, y});
        const Color c = frame.colorAt(int(p.x), int(p.y));
        return {int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255))};
    }
};

using RGB = std::array<int, 3>;
const RGB kWhite{255, 255, 255}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0};

}  // namespace

TEST(Renderer, ShapesLandWhereTheirTransformsPutThem) {
    Canvas c;
    auto& r = c.root.add<Rect>(100, 20, Color::rgb255(255, 0, 0));
    // The position is the centre. Turned, the bar covers x 150 to 170 and y 190 to 290, so 195 and
    // 285 lie just inside its ends; unturned it would cover x 110 to 210 and miss both.
    r.setPosition(160, 240);
    r.setRotation(90);  // now 20 wide, 100 high
    auto& half = c.root.add<Rect>(40, 40, Color::rgb(0, 0, 1, 0.5));
    half.setPosition(40, 40);
    auto& hidden = c.root.add<Rect>(40, 40, Color::black());
    hidden.setPosition(280, 40);
    hidden.setVisible(false);
    auto& line = c.root.add<Line>(Point{10, 400}, Point{300, 400}, 4, Color::rgb255(0, 255, 0));
    (void)line;
    c.draw();
    EXPECT_EQ(c.at(160, 285), kRed);
    EXPECT_EQ(c.at(160, 195), kRed);
    EXPECT_EQ(c.at(175, 240), kWhite);  // was inside before the turn
    // Red falls to 255 * 0.5 = 127.5, while blue is full in both colours and stays at 255.
    const RGB blended = c.at(40, 40);
    EXPECT_NEAR(blended[0], 128, 2);  // half blue over white
    EXPECT_EQ(blended[2], 255);
    EXPECT_EQ(c.at(280, 40), kWhite);
    EXPECT_EQ(c.at(150, 400), kGreen);
    EXPECT_EQ(c.at(150, 405), kWhite);
}

TEST(Renderer, AGroupsAlphaReachesItsChildrenAndAHiddenGroupDrawsNothing) {
    Canvas c;
    auto& g = c.root.add<Group>();
    g.add<Rect>(50, 50, Color::black()).setPosition(100, 100);
    g.setAlpha(0.5);
    auto& gone = c.root.add<Group>();
    gone.add<Rect>(50, 50, Color::black()).setPosition(200, 100);
    gone.setVisible(false);
    c.draw();
    EXPECT_NEAR(c.at(100, 100)[0], 128, 2);
    EXPECT_EQ(c.at(200, 100), kWhite);
}

TEST(Renderer, ImagesTakeTheTwinAtDoubleScaleAndPathsMayHoldBlanks) {
    struct Case {
        int w, h;
        const char* path;
        RGB expected;
    };
    const Case cases[] = {
        {320, 480, "dot.png", kRed},   // scale 1: the 1x file
        {640, 960, "dot.png", kBlue},  // scale 2: the @2x twin (drawn blue to tell them apart)
        {480, 720, "dot.png", kBlue},  // scale 1.5
        {640, 960, "with blank/dot one.png", kGreen},  // no twin: the 1x file, blanks and all
    };
    for (const auto& k : cases) {
        Canvas c(k.w, k.h);
        auto& img = c.root.add<Image>(k.path, 30, 30);
        img.setPosition(50, 50);
        c.draw();
        EXPECT_EQ(c.at(50, 50), k.expected) << k.path << " " << k.w;
        EXPECT_EQ(c.at(70, 50), kWhite) << k.path << " " << k.w;
    }
}

TEST(Renderer, NaturalSizesInPointsJpegAndAMissingFile) {
    Canvas c(640, 960);
    EXPECT_EQ(c.renderer.naturalSize("dot.png"), (Size{10, 10}));  // the 20-pixel twin is 10 points
    EXPECT_EQ(c.renderer.naturalSize("page.jpg"), (Size{20, 20}));
    EXPECT_EQ(c.renderer.naturalSize("no such.png"), (Size{0, 0}));
    auto& img = c.root.add<Image>("page.jpg");  // no size given: its own
    img.setPosition(100, 100);
    auto& missing = c.root.add<Image>("no such.png", 40, 40);
    missing.setPosition(200, 200);
    c.draw();
    const RGB yellow = c.at(100, 100);
    // JPEG is lossy, so the channels are held to limits instead of exact values.
    EXPECT_GT(yellow[0], 240);
    EXPECT_GT(yellow[1], 240);
    EXPECT_LT(yellow[2], 20);
    EXPECT_EQ(c.at(200, 200), kWhite);
}

TEST(Renderer, AMaskShowsWhiteHidesBlackAndFollowsItsOffsetAndTurn) {
    struct Case {
        const char* name;
        double maskX, maskRotation;
        Point shown, hidden;
    };
    // "half mask.png": 40 x 40 points, white on its left half.
    const Case cases[] = {
        {"centred", 0, 0, {95, 100}, {105, 100}},
        {"moved right 20", 20, 0, {105, 100}, {125, 100}},
        {"turned 180", 0, 180, {105, 100}, {95, 100}},
        {"outside the mask", 0, 0, {85, 100}, {75, 100}},
    };
    // The mask is centred on the shape: it covers x 80 to 120, white up to 100. Moved by 20 it
    // covers 100 to 140, white up to 120, so 105 shows and 125 does not. Turned, its white half is
    // 100 to 120. The red square spans 0 to 200, so at 75 only the mask's edge can hide it.
    for (const auto& k : cases) {
        Canvas c(640, 960);
        auto& r = c.root.add<Rect>(200, 200, Color::rgb255(255, 0, 0));
        r.setPosition(100, 100);
        r.setMask(makeMask("half mask.png"));
        r.setMaskX(k.maskX);
        r.setMaskRotation(k.maskRotation);
        c.draw();
        EXPECT_EQ(c.at(k.shown.x, k.shown.y), kRed) << k.name;
        EXPECT_EQ(c.at(k.hidden.x, k.hidden.y), kWhite) << k.name;
    }
}

TEST(Renderer, AFrameSavesAsPng) {
    Canvas c;
    c.root.add<Rect>(10, 10, Color::rgb255(255, 0, 0)).setPosition(5, 5);
    c.draw();
    const std::string file = std::string(FG_BINARY_DIR) + "/renderer-test-frame.png";
    ASSERT_TRUE(c.frame.savePng(file));
    EXPECT_FALSE(c.frame.savePng("/nonexistent-folder/x.png"));
}

// What the desktop uploads to its window: only the band of rows that differs from the last frame.
TEST(PixelBuffer, TheRowsChangedSinceAFrameAreTheBandThatDiffers) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> changed;  // pixels (x, y) made different
        int first, last;
    };
    const Case cases[] = {
        {"the same frame", {}, 0, 0},
        {"one pixel", {{5, 7}}, 7, 8},
        {"the first and the last row", {{0, 0}, {9, 19}}, 0, 20},
        {"two rows apart", {{3, 4}, {8, 11}}, 4, 12},
    };
    for (const auto& k : cases) {
        PixelBuffer before(10, 20), after(10, 20);
        for (auto [x, y] : k.changed) after.data()[y * 10 + x] = 0xff00ff00;
        // The end is one past the last changed row: row 7 alone gives 7 to 8. Changes in rows 4
        // and 11 give one band, 4 to 12, equal rows between them included. No change gives 0 to 0,
        // which counts as empty.
        const auto rows = after.rowsChangedSince(before);
        EXPECT_EQ(rows.first, k.first) << k.name;
        EXPECT_EQ(rows.last, k.last) << k.name;
        EXPECT_EQ(rows.empty(), k.changed.empty()) << k.name;
    }
    // Both buffers start clear, yet a different height makes the whole new frame count as changed,
    // rows 0 to 21.
    const auto resized = PixelBuffer(10, 21).rowsChangedSince(PixelBuffer(10, 20));
    EXPECT_EQ(resized.first, 0);
    EXPECT_EQ(resized.last, 21);
}
