// The renderer's short cuts draw what the plain way draws: masks resampled once per scale,
// culling, the letterbox bands, what lies under an opaque overlay, and kept text layouts.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Line.h"
#include "engine/display/Rect.h"
#include "engine/display/Text.h"
#include "engine/render/Renderer.h"
#include "engine/render/TurnedImage.h"

using namespace eng;

namespace {

// Where a test writes a picture it draws: named after the test too, since ctest runs the tests
// of this file side by side and one must never read another's half-written file.
std::string testPicturePath(const std::string& stem) {
    return std::string(FG_BINARY_DIR) + "/" + stem + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

// A picture of `width` x `height` points written at 1x and 2x, as the app's pictures are;
// `pixel(x, y, w, h, k)` gives each device pixel's premultiplied ARGB value at scale k.
template <class Pixel>
std::string twinPicture(const std::string& stem, int width, int height, cairo_format_t format, Pixel pixel) {
    const std::string base = testPicturePath(stem);
    for (int k : {1, 2}) {
        const int w = width * k, h = height * k;
        cairo_surface_t* s = cairo_image_surface_create(format, w, h);
        unsigned char* d = cairo_image_surface_get_data(s);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                reinterpret_cast<uint32_t*>(d + y * cairo_image_surface_get_stride(s))[x] =
                    pixel(x, y, w, h, k);
        cairo_surface_mark_dirty(s);
        cairo_surface_write_to_png(s, (base + (k == 2 ? "@2x.png" : ".png")).c_str());
        cairo_surface_destroy(s);
    }
    return base + ".png";
}

uint32_t grey(int g) {
    return uint32_t(g << 16 | g << 8 | g);
}

struct Canvas {
    Renderer renderer{FG_TEST_DATA_DIR};
    DisplayContext ctx;
    Group root{&ctx};
    Letterbox screen;
    PixelBuffer frame;

    Canvas(int w, int h) : screen(w, h), frame(w, h) {
        ctx.measurer = &renderer;
        ctx.images = &renderer;
        renderer.setContentScale(screen.scale());
    }
    void draw() { renderer.render(root, screen, frame); }
};

struct Difference {
    int max = 0;
    long pixels = 0;  // pixels whose channels differ by more than 2
};

Difference compare(const PixelBuffer& a, const PixelBuffer& b) {
    Difference d;
    for (int i = 0; i < a.width() * a.height(); ++i) {
        int m = 0;
        for (int sh = 0; sh < 32; sh += 8)
            m = std::max(m, std::abs(int((a.data()[i] >> sh) & 0xff) - int((b.data()[i] >> sh) & 0xff)));
        d.max = std::max(d.max, m);
        if (m > 2) ++d.pixels;
    }
    return d;
}

std::string rectangleMask(bool nearlyWhite);

// A 100 x 150 point mask white inside, fading to black over its outer 10 points: the shape of
// the scroll views' masks. Made at 1x and 2x, as the app's masks are.
std::string featheredMask() {
    return twinPicture("feathered-mask", 100, 150, CAIRO_FORMAT_RGB24, [](int x, int y, int w, int h, int k) {
        const int edge = std::min({x, y, w - 1 - x, h - 1 - y});
        return grey(std::min(255, edge * 255 / (10 * k)));
    });
}

// Coloured stripes under a mask, as a scroll view's rows are.
void stripes(Group& root, const std::string& mask, double maskRotation) {
    auto& g = root.add<Group>();
    g.setPosition(60, 100);
    for (int i = 0; i < 12; ++i)
        g.add<Rect>(160, 15, i % 2 ? Color::rgb255(230, 80, 90) : Color::rgb255(40, 120, 220))
            .setPosition(50, -20 + i * 15);
    g.setMask(makeMask(mask));
    g.setMaskX(50);
    g.setMaskY(70);
    g.setMaskRotation(maskRotation);
}

}  // namespace

// An unturned mask is resampled once for the scale and composited on whole pixels; a mask turned
// by a hair still goes the exact way. Both agree at every scale within antialiasing.
TEST(RendererFastPath, AnUnturnedMaskDrawsAsTheExactWayAtEveryScale) {
    const std::string mask = featheredMask();
    for (auto [w, h] : {std::pair{320, 480}, {640, 960}, {648, 972}, {1080, 1920}, {1000, 1000}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Canvas fast(w, h), exact(w, h);
        stripes(fast.root, mask, 0);
        stripes(exact.root, mask, 1e-4);
        fast.draw();
        exact.draw();
        const Difference d = compare(fast.frame, exact.frame);
        // The fast path puts the mask on whole pixels: half a pixel of the 10-point fade at most,
        // and only in the fade.
        const double k = fast.screen.scale();
        EXPECT_LE(d.max, 24);
        EXPECT_LE(d.pixels, long(2 * (100 + 150) * 10 * k * k));
        // And the mask does hide: the stripes reach far past it.
        const Point outside = fast.screen.contentToPixel({60 + 50 + 70, 100});
        EXPECT_EQ(fast.frame.colorAt(int(outside.x), int(outside.y)), Color::white());
    }
}

// A window mask whose opening lies off its centre (the page curl's, at rest): the inside of the
// opening is drawn straight and the rest through the mask, which shows what drawing it through
// the mask shows. One grey pixel in the opening sends a different share of it through the mask:
// the two differ by that grey level at most.
TEST(RendererFastPath, AWindowMaskOffItsCentreDrawsItsInsideStraight) {
    const std::string window = rectangleMask(false), grey = rectangleMask(true);
    for (auto [w, h] : {std::pair{320, 480}, {640, 960}, {648, 972}, {1080, 1920}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Canvas straight(w, h), masked(w, h);
        stripes(straight.root, window, 0);
        stripes(masked.root, grey, 0);
        straight.draw();
        masked.draw();
        EXPECT_LE(compare(straight.frame, masked.frame).max, 1);
        const Point outside = straight.screen.contentToPixel({60 + 50 + 70, 100});
        EXPECT_EQ(straight.frame.colorAt(int(outside.x), int(outside.y)), Color::white());
        const Point inside = straight.screen.contentToPixel({60, 150});
        EXPECT_NE(straight.frame.colorAt(int(inside.x), int(inside.y)), Color::white());
    }
}

// At 1080 x 1920 the content is 1080 x 1620 with 150-pixel bands above and below. A clipping group
// (a scroll view) and a masked group never show in them; what is placed there through the screen
// origin does.
TEST(RendererFastPath, TheLetterboxBandsShowOnlyWhatIsPlacedThere) {
    Canvas c(1080, 1920);
    auto& list = c.root.add<Group>();
    list.setClipRect(Bounds{0, -200, 320, 880});
    list.add<Rect>(300, 700, Color::rgb255(255, 0, 0)).setPosition(160, 240);
    auto& masked = c.root.add<Group>();
    masked.add<Rect>(40, 800, Color::rgb255(0, 0, 255)).setPosition(300, 240);
    masked.setMask(makeMask(featheredMask()));
    masked.setScale(1, 8);  // the mask now reaches 1200 points high, past both bands
    masked.setMaskX(300);
    masked.setMaskY(0);
    masked.setPosition(0, 240);
    auto& bar = c.root.add<Rect>(320, 20, Color::rgb255(0, 255, 0));
    bar.setPosition(160, c.screen.screenOriginY() + 10);
    c.draw();
    EXPECT_EQ(c.frame.colorAt(540, 100), Color::white()) << "the clipped list in the top band";
    EXPECT_EQ(c.frame.colorAt(540, 1850), Color::white()) << "the clipped list in the bottom band";
    EXPECT_EQ(c.frame.colorAt(540, 960), Color::rgb255(255, 0, 0));
    EXPECT_EQ(c.frame.colorAt(1012, 1850), Color::white()) << "the masked group in the bottom band";
    EXPECT_EQ(c.frame.colorAt(1012, 960), Color::rgb255(0, 0, 255));
    EXPECT_EQ(c.frame.colorAt(540, 30), Color::rgb255(0, 255, 0)) << "a bar placed in the band";
}

// Behind an opaque overlay of the content area only what pokes out of it is drawn, and what
// pokes out still shows.
TEST(RendererFastPath, WhatAnOpaqueOverlayHidesIsSkippedAndWhatPokesOutShows) {
    Canvas c(1080, 1920), plain(1080, 1920);
    for (Canvas* k : {&c, &plain}) {
        auto& scene = k->root.add<Group>();
        scene.add<Rect>(320, 700, Color::rgb255(255, 0, 0)).setPosition(160, 240);
        for (int i = 0; i < 50; ++i)
            scene.add<Text>("row " + std::to_string(i), "Bariol", 14).setPosition(100, 10 * i);
        auto& overlay = k->root.add<Group>();
        overlay.add<Rect>(320, 480, Color::rgb255(245, 245, 245)).setPosition(160, 240);
        overlay.add<Text>("Calendar", "Bariol", 20).setPosition(160, 40);
    }
    // The same overlay made not quite opaque: nothing is skipped.
    plain.root.child(1).setAlpha(0.999);
    c.draw();
    plain.draw();
    EXPECT_EQ(c.frame.colorAt(540, 100), Color::rgb255(255, 0, 0)) << "the scene in the top band";
    EXPECT_EQ(c.frame.colorAt(540, 960), Color::rgb255(245, 245, 245));
    EXPECT_LE(compare(c.frame, plain.frame).max, 1);
}

namespace {

// A scroll view's rows: forty bars 20 points high, each its own colour, under a view that clips
// them to 200 points. `order` places bar i at slot order(i), so the bars need not lie down the
// page in the order they are stacked; `nested` puts each bar in a group of its own.
struct Rows {
    Group* view = nullptr;
    Group* content = nullptr;
    std::vector<Node*> rows;
};

Color barColour(int i) {
    return Color::rgb255(40 + 5 * i, 250 - 5 * i, (i * 97) % 256);
}

Rows rowsIn(Group& root, const std::function<int(int)>& order, bool nested) {
    Rows r;
    r.view = &root.add<Group>();
    r.view->setPosition(20, 60);
    r.view->setClipRect(Bounds{0, 0, 280, 200});
    r.content = &r.view->add<Group>();
    for (int i = 0; i < 40; ++i) {
        const double y = 10 + 20 * order(i);
        if (nested) {
            auto& row = r.content->add<Group>();
            row.add<Rect>(260, 20, barColour(i)).setPosition(0, 0);
            row.setPosition(140, y);
            r.rows.push_back(&row);
        } else {
            auto& bar = r.content->add<Rect>(260, 20, barColour(i));
            bar.setPosition(140, y);
            r.rows.push_back(&bar);
        }
    }
    return r;
}

}  // namespace

// Rows culled by the bounds the renderer keeps of them draw what a renderer seeing them for the
// first time draws, after every change a scroll view's rows go through; and every bar that lies
// in the view, even by a sliver, shows its colour there.
TEST(RendererFastPath, CulledRowsShowWhatLiesInTheirViewAfterEveryChange) {
    const auto inOrder = [](int i) { return i; };
    const auto shuffled = [](int i) { return (i * 17) % 40; };
    struct Case {
        const char* what;
        std::function<int(int)> order;
        bool nested;
        std::function<void(Rows&)> change;
        // Where a bar shows by a sliver only, the view's first or last row of pixels: not white.
        enum { nowhere, topRow, bottomRow } sliver = nowhere;
    };
    const Case cases[] = {
        {"scrolled so that the top bar is half in view", inOrder, false,
         [](Rows& r) { r.content->setY(-130); }},
        {"scrolled by a fraction of a pixel", inOrder, false, [](Rows& r) { r.content->setY(-130.3); }},
        {"scrolled so that a bar shows by a sliver at the top", inOrder, false,
         [](Rows& r) {
             r.content->setY(-139.6);
             r.rows[7]->setVisible(false);  // it would share the pixels of the sliver
         },
         Case::topRow},
        {"scrolled so that a bar shows by a sliver at the bottom", inOrder, false,
         [](Rows& r) { r.content->setY(-0.4); }, Case::bottomRow},
        {"a bar below the view moved into it", inOrder, false, [](Rows& r) { r.rows[33]->setY(95); }},
        {"a bar in view moved out of it", inOrder, false, [](Rows& r) { r.rows[4]->setY(700); }},
        {"a bar in view grows", inOrder, false,
         [](Rows& r) { static_cast<Rect*>(r.rows[3])->setSize(260, 60); }},
        {"bars stacked out of order, scrolled", shuffled, false, [](Rows& r) { r.content->setY(-300); }},
        {"a bar added in view while scrolled", inOrder, false,
         [](Rows& r) {
             r.content->setY(-200);
             r.content->insertAt<Rect>(0, 100, 30, Color::rgb255(0, 0, 0)).setPosition(60, 300);
         }},
        {"a bar in view removed while scrolled", inOrder, false,
         [](Rows& r) {
             r.content->setY(-200);
             r.rows[12]->removeSelf();
             r.rows.erase(r.rows.begin() + 12);
         }},
        {"a hidden bar shown", inOrder, false, [](Rows& r) { r.rows[5]->setVisible(true); }},
        {"the bar inside a row group moved into view", inOrder, true,
         [](Rows& r) { static_cast<Group*>(r.rows[30])->child(0).setY(-480); }},
        {"row groups scrolled out of order", shuffled, true, [](Rows& r) { r.content->setY(-410.5); }},
    };
    for (const Case& k : cases) {
        Canvas kept(648, 972), fresh(648, 972);
        Rows keptRows = rowsIn(kept.root, k.order, k.nested),
             freshRows = rowsIn(fresh.root, k.order, k.nested);
        // The hidden-bar case starts with bar 5 hidden; the others do not mind.
        keptRows.rows[5]->setVisible(std::string(k.what) != "a hidden bar shown");
        freshRows.rows[5]->setVisible(keptRows.rows[5]->isVisible());
        kept.draw();
        kept.draw();
        k.change(keptRows);
        k.change(freshRows);
        kept.ctx.collectGarbage();
        fresh.ctx.collectGarbage();
        kept.draw();
        fresh.draw();
        EXPECT_EQ(compare(kept.frame, fresh.frame).max, 0) << k.what;
        const Bounds view = mapBounds(keptRows.view->localToContent(), *keptRows.view->clipRect());
        if (k.sliver != Case::nowhere) {
            // The view's clip lies on the pixel edges nearest to its own.
            const Point p = kept.screen.contentToPixel(
                {view.x + view.width / 2, k.sliver == Case::topRow ? view.y : view.y + view.height});
            const int row = int(std::round(p.y)) - (k.sliver == Case::topRow ? 0 : 1);
            EXPECT_NE(kept.frame.colorAt(int(p.x), row), Color::white()) << k.what;
        }
        for (size_t i = 0; i < keptRows.rows.size(); ++i) {
            const Node& row = *keptRows.rows[i];
            if (!row.isShown()) continue;
            const Bounds b = row.contentBounds();
            // A spot of the bar's part in the view that no later bar is drawn over.
            const double top = std::max(b.y, view.y), bottom = std::min(b.y + b.height, view.y + view.height);
            std::optional<double> spot;
            for (double y = top + 1; y <= bottom - 1 && !spot; y += 0.5) {
                bool over = false;
                for (size_t j = i + 1; j < keptRows.rows.size(); ++j) {
                    const Bounds o = keptRows.rows[j]->contentBounds();
                    over = over || (keptRows.rows[j]->isShown() && y > o.y - 1 && y < o.y + o.height + 1);
                }
                if (!over) spot = y;
            }
            if (!spot) continue;
            const Point p = kept.screen.contentToPixel({b.x + b.width / 2, *spot});
            const Color want = row.kind() == Node::Kind::group
                                   ? static_cast<const Rect&>(static_cast<const Group&>(row).child(0)).fill()
                                   : static_cast<const Rect&>(row).fill();
            EXPECT_EQ(kept.frame.colorAt(int(p.x), int(p.y)), want) << k.what << ": bar " << i;
        }
    }
}

// A renderer that has drawn texts before draws the same frame as a fresh one after they change:
// text, size, box, scale, and a text object freed and another made in its place.
TEST(RendererFastPath, KeptTextLayoutsFollowEveryChange) {
    Canvas kept(648, 972);
    auto& a = kept.root.add<Text>("Breakfast", "Bariol", 14);
    a.setPosition(100, 100);
    auto& b = kept.root.add<Text>("Left today", "Bariol", 14, 120, 0, TextAlign::centre);
    b.setPosition(160, 200);
    auto& c = kept.root.add<Text>("12.5", "Bariol", 14);
    c.setPosition(160, 300);
    auto& gone = kept.root.add<Text>("Dinner", "Bariol", 14);
    gone.setPosition(160, 400);
    kept.draw();

    a.setText("Lunch and more");
    b.setFont("Bariol-Bold", 18);
    c.setScale(1.5, 1.5);
    gone.removeSelf();
    kept.ctx.collectGarbage();
    kept.root.add<Text>("Snack", "Bariol", 14).setPosition(160, 400);
    kept.draw();

    Canvas fresh(648, 972);
    fresh.root.add<Text>("Lunch and more", "Bariol", 14).setPosition(100, 100);
    auto& fb = fresh.root.add<Text>("Left today", "Bariol", 14, 120, 0, TextAlign::centre);
    fb.setFont("Bariol-Bold", 18);
    fb.setPosition(160, 200);
    auto& fc = fresh.root.add<Text>("12.5", "Bariol", 14);
    fc.setPosition(160, 300);
    fc.setScale(1.5, 1.5);
    fresh.root.add<Text>("Snack", "Bariol", 14).setPosition(160, 400);
    fresh.draw();
    EXPECT_EQ(compare(kept.frame, fresh.frame).max, 0);
}

// A text whose scale changes in frame after frame (a pulsing bubble) is drawn from one layout
// made for every scale instead of being shaped in each frame: it lies where the exact layout puts
// it within a point (the exact one puts each glyph on whole pixels, which adds up along a line),
// and once it rests at a scale it shows what a fresh renderer shows.
TEST(RendererFastPath, AScaledTextKeepsOneLayoutWhileItMovesAndIsExactAtRest) {
    auto inkBox = [](const PixelBuffer& f) {
        int x0 = f.width(), y0 = f.height(), x1 = -1, y1 = -1;
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x)
                if (f.colorAt(x, y) != Color::white()) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
        return std::array<int, 4>{x0, y0, x1, y1};
    };
    for (const char* words : {"First timer calendar", "Tap on the date to choose day."}) {
        SCOPED_TRACE(words);
        Canvas kept(1080, 1920);
        auto& t = kept.root.add<Text>(words, "Bariol", 18, 190, 0, TextAlign::centre);
        t.setPosition(175, 250);
        std::vector<bool> interim;
        for (double k : {0.1, 0.35, 0.62, 0.9, 1.13, 1.2}) {
            t.setScale(k, k);
            kept.draw();
            interim.push_back(kept.renderer.drewInterim());
        }
        // Shaped for its scale in the first frame and the first frame of the change; drawn from
        // the scalable layout from then on.
        EXPECT_EQ(interim, (std::vector<bool>{false, false, true, true, true, true}));
        Canvas fresh(1080, 1920);
        auto& f = fresh.root.add<Text>(words, "Bariol", 18, 190, 0, TextAlign::centre);
        f.setPosition(175, 250);
        f.setScale(1.2, 1.2);
        fresh.draw();
        const auto moving = inkBox(kept.frame), exact = inkBox(fresh.frame);
        const double point = kept.screen.scale() * 1.2;
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(moving[i], exact[i], point) << "edge " << i;
        // At rest: shaped for its scale again.
        kept.draw();
        EXPECT_FALSE(kept.renderer.drewInterim());
        EXPECT_EQ(compare(kept.frame, fresh.frame).max, 0);
        // A change of its words while it moves is laid out anew, not drawn from the old layout.
        t.setScale(1.1, 1.1);
        kept.draw();
        t.setScale(1.0, 1.0);
        t.setText("Calendar");
        kept.draw();
        Canvas other(1080, 1920);
        auto& o = other.root.add<Text>("Calendar", "Bariol", 18, 190, 0, TextAlign::centre);
        o.setPosition(175, 250);
        other.draw();
        EXPECT_EQ(compare(kept.frame, other.frame).max, 0);
    }
}

namespace {

// A 200 x 150 point mask: a white rectangle on black, the page curl's kind. With `nearlyWhite`
// one pixel inside is 254 instead of 255, which keeps the renderer from treating it as a plain
// rectangle and sends it the exact way.
std::string rectangleMask(bool nearlyWhite) {
    return twinPicture(nearlyWhite ? "rect-mask-grey" : "rect-mask", 200, 150, CAIRO_FORMAT_RGB24,
                       [nearlyWhite](int x, int y, int, int h, int k) {
                           const bool in = x >= 4 * k && x < 100 * k && y >= 4 * k && y < h - 4 * k;
                           return grey(!in ? 0 : (nearlyWhite && x == 50 * k && y == 75 * k) ? 254 : 255);
                       });
}

// A turned group of stripes with a turned mask: the page of the curl under its fold.
void turnedStripes(Group& root, const std::string& mask) {
    auto& g = root.add<Group>();
    g.setPosition(150, 220);
    g.setRotation(12);
    for (int i = 0; i < 14; ++i)
        g.add<Rect>(180, 15, i % 2 ? Color::rgb255(230, 80, 90) : Color::rgb255(40, 120, 220))
            .setPosition(0, -100 + i * 15);
    g.setMask(makeMask(mask));
    g.setMaskX(20);
    g.setMaskRotation(-7);
}

}  // namespace

// A turned mask that is one white rectangle on black is drawn as a clip to that rectangle; it
// shows what the exact way shows, differing only along the rectangle's edges.
TEST(RendererFastPath, ATurnedRectangleMaskClipsAsTheExactWayMasks) {
    const std::string plain = rectangleMask(false), grey = rectangleMask(true);
    for (auto [w, h] : {std::pair{640, 960}, {1080, 1920}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Canvas fast(w, h), exact(w, h);
        turnedStripes(fast.root, plain);
        turnedStripes(exact.root, grey);
        fast.draw();
        exact.draw();
        const Difference d = compare(fast.frame, exact.frame);
        const double k = fast.screen.scale();
        // The rectangle's outline is about 2 x (96 + 142) points long; a pixel or two either side.
        EXPECT_LE(d.pixels, long(2 * (96 + 142) * k * 3));
        // Inside the rectangle the stripes show, right of it (the hidden half) nothing does.
        const Point inside = fast.screen.contentToPixel({150, 220});
        EXPECT_NE(fast.frame.colorAt(int(inside.x), int(inside.y)), Color::white());
        const Point hidden = fast.screen.contentToPixel({150 + 80, 220 + 17});
        EXPECT_EQ(fast.frame.colorAt(int(hidden.x), int(hidden.y)), Color::white());
        EXPECT_EQ(exact.frame.colorAt(int(hidden.x), int(hidden.y)), Color::white());
    }
}

namespace {

// A 60 x 40 point picture at 1x and 2x: colour ramps, a soft transparent rim and a hard stripe,
// so that any shift or resampling difference shows.
std::string rampPicture(const std::string& name, int hue) {
    return twinPicture(name, 60, 40, CAIRO_FORMAT_ARGB32, [hue](int x, int y, int w, int h, int k) {
        const int edge = std::min({x, y, w - 1 - x, h - 1 - y});
        const int a = std::min(255, 40 + edge * 255 / (4 * k));
        const bool stripe = x / k % 12 < 2;
        const int r = stripe ? 20 : x * 255 / w, g = stripe ? 20 : (y * 255 / h + hue) % 256,
                  b = stripe ? 20 : hue;
        return uint32_t(a << 24 | (r * a / 255) << 16 | (g * a / 255) << 8 | (b * a / 255));
    });
}

// Pictures as the screens hold them: at their own size on a sub-pixel spot, stretched, turned, and
// see-through.
void pictures(Group& root, const std::string& file) {
    root.add<Image>(file).setPosition(60.3, 50.7);
    root.add<Image>(file, 90, 50).setPosition(200.45, 80.15);
    auto& turned = root.add<Image>(file);
    turned.setPosition(120.2, 200.6);
    turned.setRotation(17);
    auto& faint = root.add<Image>(file, 30, 20);
    faint.setPosition(250.7, 300.3);
    faint.setAlpha(0.6);
}

// Draws every image of `root` the plain way (resampled through its transform) in the next frame:
// a scale that changes since the frame before sends an image that way.
void drawThePlainWay(Canvas& c) {
    for (size_t i = 0; i < c.root.numChildren(); ++i) {
        Node& n = c.root.child(i);
        n.setScale(n.xScale() * 1.001, n.yScale());
    }
    c.draw();
    for (size_t i = 0; i < c.root.numChildren(); ++i) {
        Node& n = c.root.child(i);
        n.setScale(n.xScale() / 1.001, n.yScale());
    }
    c.draw();
}

}  // namespace

// An image is resampled once for its place on the screen and then only composited; it shows what
// resampling it in every frame shows, at every scale, stretched, turned and see-through.
TEST(RendererFastPath, AnImageKeptAtDeviceResolutionDrawsAsResamplingItDoes) {
    const std::string file = rampPicture("ramp", 90);
    for (auto [w, h] : {std::pair{320, 480}, {640, 960}, {648, 972}, {1080, 1920}, {1000, 1000}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Canvas kept(w, h), plain(w, h);
        pictures(kept.root, file);
        pictures(plain.root, file);
        kept.draw();
        kept.draw();
        drawThePlainWay(plain);
        const Difference d = compare(kept.frame, plain.frame);
        // Rounding of the bilinear weights only: a level or two, in a few pixels at most.
        EXPECT_LE(d.max, 4);
        EXPECT_LE(d.pixels, 20);
        const Point middle = kept.screen.contentToPixel({60.3 + 7, 50.7});
        EXPECT_NE(kept.frame.colorAt(int(middle.x), int(middle.y)), Color::white());
    }
}

// A turned image first seen at rest, or that comes to rest, is resampled straight into the frame
// as while it turns: the frame is the same, with no picture of it made through pixman's general
// path (tens of milliseconds for the page curl's shadow when it first shows) to differ from it.
TEST(RendererFastPath, ATurnedImageAtRestShowsWhatItShowsWhileTurningAndGetsNoPicture) {
    const std::string file = rampPicture("ramp-turned-rest", 150);
    for (auto [w, h] : {std::pair{640, 960}, {1080, 1920}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Canvas resting(w, h), turning(w, h);
        auto& still = resting.root.add<Image>(file, 150, 100);
        auto& turned = turning.root.add<Image>(file, 150, 100);
        for (Image* img : {&still, &turned}) img->setPosition(150.3, 220.6);
        still.setRotation(17);
        turned.setRotation(15);
        turning.draw();
        turned.setRotation(17);
        for (int k = 0; k < 3; ++k) resting.draw();  // first seen, then at rest
        turning.draw();
        long differ = 0;
        for (int i = 0; i < w * h; ++i) differ += resting.frame.data()[i] != turning.frame.data()[i];
        EXPECT_EQ(differ, 0);
        const Point middle = resting.screen.contentToPixel({150.3, 220.6});
        EXPECT_NE(resting.frame.colorAt(int(middle.x), int(middle.y)), Color::white());
    }
}

// What a kept picture shows follows its image: moved and left at rest, given another file, another
// size or another turn, it draws what a renderer that never saw it before draws.
TEST(RendererFastPath, AKeptPictureFollowsItsImageWhenItMovesOrChanges) {
    const std::string first = rampPicture("ramp-a", 40), second = rampPicture("ramp-b", 200);
    Canvas kept(1080, 1920);
    auto& img = kept.root.add<Image>(first);
    img.setPosition(100.3, 100.3);
    kept.draw();
    kept.draw();
    // Moving, it goes to the nearest whole pixel: the picture is where it should be, half a pixel
    // off at most, and nothing of it is left where it was.
    img.setPosition(180.55, 240.8);
    kept.draw();
    {
        Canvas fresh(1080, 1920);
        fresh.root.add<Image>(first).setPosition(180.55, 240.8);
        fresh.draw();
        const Point p0 = fresh.screen.contentToPixel({180.55 - 30, 240.8 - 20});
        const Point p1 = fresh.screen.contentToPixel({180.55 + 30, 240.8 + 20});
        long outside = 0;
        for (int y = 0; y < 1920; ++y)
            for (int x = 0; x < 1080; ++x) {
                const bool near = x >= p0.x - 2 && x <= p1.x + 2 && y >= p0.y - 2 && y <= p1.y + 2;
                if (!near && kept.frame.colorAt(x, y) != fresh.frame.colorAt(x, y)) ++outside;
            }
        EXPECT_EQ(outside, 0);
        const Point middle = fresh.screen.contentToPixel({180.55 + 7, 240.8});
        EXPECT_NE(kept.frame.colorAt(int(middle.x), int(middle.y)), Color::white());
    }
    struct Step {
        const char* what;
        void (*change)(Image&, const std::string&);
    };
    const Step steps[] = {
        {"at rest where it moved to", [](Image&, const std::string&) {}},
        {"another file", [](Image& i, const std::string& f) { i.setPath(f); }},
        {"another size", [](Image& i, const std::string&) { i.setSize(80, 30); }},
        {"turned", [](Image& i, const std::string&) { i.setRotation(30); }},
        {"turned again", [](Image& i, const std::string&) { i.setRotation(-5); }},
        {"see-through", [](Image& i, const std::string&) { i.setAlpha(0.5); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change(img, second);
        kept.draw();
        kept.draw();  // at rest: drawn from the picture made for where it lies
        Canvas fresh(1080, 1920);
        auto& f = fresh.root.add<Image>(img.path(), img.size().width, img.size().height);
        f.setPosition(img.x(), img.y());
        f.setRotation(img.rotation());
        f.setAlpha(img.alpha());
        fresh.draw();
        EXPECT_EQ(compare(kept.frame, fresh.frame).max, 0);
    }
}

// A screen rebuilt (a list redrawn after a delete) makes new image objects, often at the
// addresses the old ones had: a new one is drawn for where it lies, exactly, in its first frame,
// never from the picture of the object it replaced nor as if it were moving.
TEST(RendererFastPath, ANewImageInAFreedOnesPlaceDrawsExactlyInItsFirstFrame) {
    const std::string file = rampPicture("ramp-new", 40);
    Canvas kept(1080, 1920);
    for (int i = 0; i < 6; ++i) kept.root.add<Image>(file).setPosition(60 + 30 * i + 0.3, 100.3);
    kept.draw();
    kept.draw();
    // The same images a fraction of a pixel further on, as new objects.
    while (kept.root.numChildren() > 0) kept.root.child(0).removeSelf();
    kept.ctx.collectGarbage();
    for (int i = 0; i < 6; ++i) kept.root.add<Image>(file).setPosition(60 + 30 * i + 0.55, 100.8);
    kept.draw();
    Canvas fresh(1080, 1920);
    for (int i = 0; i < 6; ++i) fresh.root.add<Image>(file).setPosition(60 + 30 * i + 0.55, 100.8);
    fresh.draw();
    EXPECT_EQ(compare(kept.frame, fresh.frame).max, 0);
}

// An image that turns from frame to frame (the page curl's back page) is resampled only where it
// shows, by the renderer's own bilinear loop: it shows what cairo and pixman draw for it, at every
// scale, turned either way, see-through, and cut by a turned rectangle mask.
TEST(RendererFastPath, ATurningImageDrawsAsCairoResamplesIt) {
    const std::string file = rampPicture("ramp-turning", 150);
    const std::string mask = rectangleMask(false);
    for (auto [w, h] : {std::pair{320, 480}, {640, 960}, {648, 972}, {1080, 1920}}) {
        for (double turn : {9.0, -33.0}) {
            for (bool masked : {false, true}) {
                SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " turned " + std::to_string(turn) +
                             (masked ? " masked" : ""));
                Canvas c(w, h);
                auto& img = c.root.add<Image>(file, 150, 100);
                img.setPosition(150.3, 220.6);
                img.setAlpha(0.8);
                if (masked) {
                    img.setMask(makeMask(mask));
                    img.setMaskX(60);
                    img.setMaskRotation(25);
                }
                img.setRotation(turn + 2);
                c.draw();
                img.setRotation(turn);  // a new turn: drawn through the renderer's own resampling
                c.draw();

                // The same image drawn by cairo through its transform, over white.
                PixelBuffer ref(w, h);
                cairo_surface_t* s = cairo_image_surface_create_for_data(
                    reinterpret_cast<unsigned char*>(ref.data()), CAIRO_FORMAT_ARGB32, w, h, ref.stride());
                cairo_t* cr = cairo_create(s);
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_paint(cr);
                const double k = c.screen.scale();
                const bool twice = k >= 1.5;
                const std::string base = file.substr(0, file.size() - 4);
                cairo_surface_t* png =
                    cairo_image_surface_create_from_png((twice ? base + "@2x.png" : file).c_str());
                const Affine m = Affine::translate(c.screen.offsetX(), c.screen.offsetY()) *
                                 Affine::scale(k, k) * img.localToContent();
                auto setMatrix = [&](const Affine& a) {
                    cairo_matrix_t cm;
                    cairo_matrix_init(&cm, a.a, a.b, a.c, a.d, a.tx, a.ty);
                    cairo_set_matrix(cr, &cm);
                };
                if (masked) {
                    // The rectangle mask's white part, in the image's frame (see MaskGeometry).
                    const Affine toLocal = Affine::translate(img.maskX(), img.maskY()) *
                                           Affine::rotate(img.maskRotation()) * Affine::translate(-100, -75);
                    setMatrix(m * toLocal);
                    cairo_rectangle(cr, 4, 4, 96, 142);
                    cairo_clip(cr);
                }
                setMatrix(m * Affine::translate(-75, -50) *
                          Affine::scale(150.0 / cairo_image_surface_get_width(png),
                                        100.0 / cairo_image_surface_get_height(png)));
                cairo_set_source_surface(cr, png, 0, 0);
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
                cairo_paint_with_alpha(cr, 0.8);
                cairo_destroy(cr);
                cairo_surface_destroy(png);
                cairo_surface_destroy(s);

                const Difference d = compare(c.frame, ref);
                // Weights rounded in two steps instead of one: three levels at most, in a few pixels.
                EXPECT_LE(d.max, 3);
                EXPECT_LE(d.pixels, 40);
                const Point middle = c.screen.contentToPixel({150.3, 220.6});
                EXPECT_NE(c.frame.colorAt(int(middle.x), int(middle.y)), Color::white());
            }
        }
    }
}

namespace {

// Runs `check` with the turned-image kernels of 256-bit registers and with those of 128-bit ones
// (and one pixel at a time), where the processor has both; the narrow ones alone where it has not.
template <class Check>
void withEachKernel(Check check) {
    for (bool wide : {true, false}) {
        if (TurnedImage::useWideKernels(wide) != wide) continue;
        SCOPED_TRACE(wide ? "wide kernels" : "narrow kernels");
        check();
    }
    TurnedImage::useWideKernels(true);
}

}  // namespace

// Composited straight onto the frame as it is sampled, a turning image leaves exactly the pixels
// that sampling it into a buffer and letting pixman composite that buffer does: over a busy,
// see-through frame, inside a limit that cuts it, opaque or not, faded or not.
TEST(RendererFastPath, ATurningImageDrawnStraightOntoTheFrameIsWhatPixmanComposites) {
    withEachKernel([] {
        const int sw = 37, sh = 23, w = 120, h = 90;
        std::vector<uint32_t> src(size_t(sw * sh)), back(size_t(w * h));
        uint32_t seed = 12345;
        auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
        auto premultiplied = [](uint32_t p) {
            const uint32_t a = p >> 24;
            auto c = [&](int sh) { return ((p >> sh) & 0xff) * a / 255 << sh; };
            return a << 24 | c(16) | c(8) | c(0);
        };
        for (uint32_t& p : src) p = next() % 3 == 0 ? 0 : premultiplied(next());
        for (uint32_t& p : back) p = premultiplied(next() | (next() % 2 ? 0xff000000u : 0));
        const Affine toDevice = Affine::translate(60, 12) * Affine::rotate(31) * Affine::scale(2.3, 1.7);
        for (bool opaque : {false, true})
            for (double alpha : {1.0, 0.8})
                for (const Bounds& limit : {Bounds{0, 0, double(w), double(h)}, Bounds{20, 10, 50, 60}}) {
                    SCOPED_TRACE(std::to_string(opaque) + " " + std::to_string(alpha) + " " +
                                 std::to_string(limit.x));
                    std::vector<uint32_t> straight = back, composited = back;
                    TurnedImage t;
                    ASSERT_TRUE(t.drawOver(src.data(), sw, sh, sw * 4, opaque, toDevice, limit, alpha,
                                           straight.data(), w * 4));
                    TurnedImage buffer;
                    ASSERT_TRUE(buffer.sample(src.data(), sw, sh, sw * 4, opaque, toDevice, limit, {}));
                    cairo_surface_t* frame = cairo_image_surface_create_for_data(
                        reinterpret_cast<unsigned char*>(composited.data()), CAIRO_FORMAT_ARGB32, w, h,
                        w * 4);
                    cairo_surface_t* s = cairo_image_surface_create_for_data(
                        reinterpret_cast<unsigned char*>(buffer.pixels.data()), CAIRO_FORMAT_ARGB32,
                        buffer.width, buffer.height, buffer.width * 4);
                    cairo_t* cr = cairo_create(frame);
                    cairo_set_source_surface(cr, s, buffer.x, buffer.y);
                    cairo_paint_with_alpha(cr, alpha);
                    cairo_destroy(cr);
                    cairo_surface_destroy(s);
                    cairo_surface_flush(frame);
                    cairo_surface_destroy(frame);
                    long differ = 0, changed = 0;
                    for (size_t i = 0; i < back.size(); ++i) {
                        differ += straight[i] != composited[i];
                        changed += straight[i] != back[i];
                    }
                    EXPECT_EQ(differ, 0);
                    EXPECT_GT(changed, 500);  // the image did land on the frame
                }
    });
}

namespace {

// A busy, partly see-through source and frame for the straight compositing tests.
struct Busy {
    std::vector<uint32_t> src, back;
    uint32_t seed = 12345;
    uint32_t next() { return seed = seed * 1664525u + 1013904223u; }
    static uint32_t premultiplied(uint32_t p) {
        const uint32_t a = p >> 24;
        auto c = [&](int sh) { return ((p >> sh) & 0xff) * a / 255 << sh; };
        return a << 24 | c(16) | c(8) | c(0);
    }
    Busy(size_t srcPixels, size_t framePixels) : src(srcPixels), back(framePixels) {
        for (uint32_t& p : src) p = next() % 3 == 0 ? 0 : premultiplied(next());
        for (uint32_t& p : back) p = premultiplied(next() | (next() % 2 ? 0xff000000u : 0));
    }
};

void setCairoMatrix(cairo_t* cr, const Affine& a) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, a.a, a.b, a.c, a.d, a.tx, a.ty);
    cairo_set_matrix(cr, &cm);
}

// The clips the renderer holds while a turned rectangle mask cuts what is drawn: a device box,
// then the rectangle through its transform.
void clipToTurnedRectangle(cairo_t* cr, const Bounds& box, const Affine& m, const Bounds& r) {
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_clip(cr);
    setCairoMatrix(cr, m);
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_clip(cr);
    cairo_identity_matrix(cr);
}

}  // namespace

// Cut by a turned rectangle clip, a turning image composited straight onto the frame with the
// clip's coverage (as an A8 paint through the same clips gives it) leaves exactly the pixels that
// sampling it into a buffer and letting cairo paint that buffer through the clip does: opaque or
// not, faded by any alpha, the clip turned either way and cutting the image or inside it.
TEST(RendererFastPath, ATurningImageCutByATurnedClipDrawnStraightIsWhatCairoComposites) {
    withEachKernel([] {
        const int sw = 41, sh = 29, w = 160, h = 120;
        Busy busy(size_t(sw * sh), size_t(w * h));
        const Affine toDevice = Affine::translate(70, 10) * Affine::rotate(23) * Affine::scale(2.7, 2.9);
        const Bounds box{6, 3, 140, 110};
        struct Clip {
            Affine m;
            Bounds r;
            bool cuts;  // its edge crosses the image
        };
        const Clip clips[] = {
            {Affine::translate(40, 30) * Affine::rotate(-11), {0.3, -5, 60.6, 140}, true},
            {Affine::translate(95, 20) * Affine::rotate(37) * Affine::scale(1.3, 1.3), {-9, 2, 30, 41}, true},
            {Affine::translate(-20, -20) * Affine::rotate(5), {0, 0, 400, 400}, false}};
        for (const Clip& clip : clips)
            for (bool opaque : {false, true})
                for (double alpha : {1.0, 0.8, 0.37, 0.95}) {
                    SCOPED_TRACE(std::to_string(clip.m.tx) + " " + std::to_string(opaque) + " " +
                                 std::to_string(alpha));
                    const std::vector<Point> polygon = {
                        clip.m.apply({clip.r.x, clip.r.y}), clip.m.apply({clip.r.x + clip.r.width, clip.r.y}),
                        clip.m.apply({clip.r.x + clip.r.width, clip.r.y + clip.r.height}),
                        clip.m.apply({clip.r.x, clip.r.y + clip.r.height})};
                    std::vector<uint32_t> straight = busy.back, composited = busy.back;
                    // Straight: the coverage over the image's rectangle, then one pass.
                    TurnedImage t;
                    ASSERT_TRUE(t.place(sw, sh, toDevice, box));
                    const int cs = cairo_format_stride_for_width(CAIRO_FORMAT_A8, t.width);
                    std::vector<uint8_t> coverage(size_t(cs) * size_t(t.height), 0);
                    cairo_surface_t* a8 = cairo_image_surface_create_for_data(
                        coverage.data(), CAIRO_FORMAT_A8, t.width, t.height, cs);
                    cairo_surface_set_device_offset(a8, -t.x, -t.y);
                    cairo_t* cr = cairo_create(a8);
                    clipToTurnedRectangle(cr, box, clip.m, clip.r);
                    cairo_paint(cr);
                    cairo_destroy(cr);
                    cairo_surface_destroy(a8);
                    t.drawOverCovered(busy.src.data(), sw, sh, sw * 4, opaque, toDevice, box, polygon,
                                      coverage.data(), cs, alpha, straight.data(), w * 4);
                    // Through cairo: sampled into a buffer, painted through the clips.
                    TurnedImage buffer;
                    ASSERT_TRUE(
                        buffer.sample(busy.src.data(), sw, sh, sw * 4, opaque, toDevice, box, polygon));
                    cairo_surface_t* frame = cairo_image_surface_create_for_data(
                        reinterpret_cast<unsigned char*>(composited.data()), CAIRO_FORMAT_ARGB32, w, h,
                        w * 4);
                    cairo_surface_t* s = cairo_image_surface_create_for_data(
                        reinterpret_cast<unsigned char*>(buffer.pixels.data()), CAIRO_FORMAT_ARGB32,
                        buffer.width, buffer.height, buffer.width * 4);
                    cr = cairo_create(frame);
                    clipToTurnedRectangle(cr, box, clip.m, clip.r);
                    cairo_set_source_surface(cr, s, buffer.x, buffer.y);
                    if (alpha >= 1) {
                        cairo_paint(cr);
                    } else {
                        cairo_paint_with_alpha(cr, alpha);
                    }
                    cairo_destroy(cr);
                    cairo_surface_destroy(s);
                    cairo_surface_flush(frame);
                    cairo_surface_destroy(frame);
                    long differ = 0, changed = 0, partly = 0;
                    for (size_t i = 0; i < busy.back.size(); ++i) {
                        differ += straight[i] != composited[i];
                        changed += straight[i] != busy.back[i];
                    }
                    for (uint8_t c : coverage) partly += c > 0 && c < 255;
                    EXPECT_EQ(differ, 0);
                    EXPECT_GT(changed, 500);               // the image did land on the frame
                    if (clip.cuts) EXPECT_GT(partly, 20);  // and the clip's edge crossed it
                }
    });
}

// Four or eight pixels at a time (rows shorter than 2^15 bytes; eight where the processor has
// 256-bit registers, four for the rest of a run) and one at a time (longer rows) resample to the
// same pixels: the same image held with a row stride past the four-at-a-time limit, at
// scales up and down, turned any way, mirrored, inside a limit and a clip.
TEST(RendererFastPath, ATurningImageResamplesFourPixelsAtATimeAsOneAtATime) {
    withEachKernel([] {
        const int sw = 53, sh = 37, wide = 8300;  // pixels a row: past 2^15 bytes
        Busy busy(size_t(sw * sh), 0);
        std::vector<uint32_t> far(size_t(wide) * size_t(sh), 0xdeadbeefu);  // padding that must never show
        for (int y = 0; y < sh; ++y)
            std::copy_n(busy.src.begin() + y * sw, sw, far.begin() + size_t(y) * size_t(wide));
        const Affine cases[] = {
            Affine::translate(60, 12) * Affine::rotate(31) * Affine::scale(2.3, 1.7),
            Affine::translate(90, 70) * Affine::rotate(-147) * Affine::scale(0.6, 0.8),
            Affine::translate(10, 80) * Affine::rotate(-89.5) * Affine::scale(1.6875, 1.6875),
            Affine::translate(120, 5) * Affine::rotate(3) * Affine::scale(-1.2, 1.4)};
        const std::vector<Point> clip = {{20, 0}, {150, 30}, {110, 140}, {0, 100}};
        for (const Affine& toDevice : cases)
            for (bool opaque : {false, true})
                for (bool clipped : {false, true}) {
                    SCOPED_TRACE(std::to_string(toDevice.tx) + " " + std::to_string(opaque) + " " +
                                 std::to_string(clipped));
                    const Bounds limit{5, 4, 150, 130};
                    const std::vector<Point> c = clipped ? clip : std::vector<Point>{};
                    TurnedImage four, one;
                    ASSERT_TRUE(four.sample(busy.src.data(), sw, sh, sw * 4, opaque, toDevice, limit, c));
                    ASSERT_TRUE(one.sample(far.data(), sw, sh, wide * 4, opaque, toDevice, limit, c));
                    EXPECT_EQ(four.x, one.x);
                    EXPECT_EQ(four.width, one.width);
                    long differ = 0, drawn = 0;
                    for (size_t i = 0; i < four.pixels.size(); ++i) {
                        differ += four.pixels[i] != one.pixels[i];
                        drawn += four.pixels[i] != 0;
                    }
                    EXPECT_EQ(differ, 0);
                    EXPECT_GT(drawn, 500);
                }
    });
}

// Where a picture is opaque and the clip lets whole pixels through, it is copied instead of
// blended, which leaves exactly the pixels blending does: an opaque background made at the
// screen's scale, a see-through-edged picture with an opaque middle on a sub-pixel spot and at its
// own size on whole pixels, inside a clip that cuts them on whole and on fractional points, an
// opaque page cut by a turned rectangle mask, with a see-through panel over them all. At alpha 1 - 1e-7
// (drawn the same) nothing is copied.
TEST(RendererFastPath, AnOpaquePictureCopiedShowsWhatBlendingItDoes) {
    const std::string ramp = rampPicture("ramp-copied", 150);
    const std::string solid =
        twinPicture("solid-back", 80, 120, CAIRO_FORMAT_RGB24, [](int x, int y, int, int, int k) {
            return uint32_t(((x / k) * 3 % 256) << 16 | ((y / k) * 2 % 256) << 8 | (x * y) % 256);
        });
    const std::string mask = rectangleMask(false);
    for (auto [w, h] : {std::pair{640, 960}, {648, 972}, {1080, 1920}}) {
        Canvas copied(w, h), blended(w, h);
        for (Canvas* c : {&copied, &blended}) {
            const double alpha = c == &copied ? 1 : 1 - 1e-7;
            Image& back = c->root.add<Image>(solid, 320, 480);
            back.setPosition(160, 240);
            back.setAlpha(alpha);
            auto& clipped = c->root.add<Group>();
            clipped.setClipRect(Bounds{20.25, 30, 250, 300.5});
            Image& spot = clipped.add<Image>(ramp, 180, 120);
            spot.setPosition(120.3, 160.7);
            spot.setAlpha(alpha);
            Image& own = clipped.add<Image>(ramp, 60, 40);
            own.setPosition(230, 300);
            own.setAlpha(alpha);
            // The page on top cut along a turned fold.
            auto& page = c->root.add<Group>();
            page.add<Image>(solid, 150, 100).setAlpha(alpha);
            page.setPosition(170.4, 250.2);
            page.setMask(makeMask(mask));
            page.setMaskX(25);
            page.setMaskRotation(-7);
            c->root.add<Rect>(200, 150, Color{0.2, 0.4, 0.9, 0.5}).setPosition(150, 250);
        }
        for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " frame " + std::to_string(frame));
            copied.draw();
            blended.draw();
            EXPECT_EQ(compare(copied.frame, blended.frame).max, 0);
            const Point middle = copied.screen.contentToPixel({120, 160});
            EXPECT_NE(copied.frame.colorAt(int(middle.x), int(middle.y)),
                      copied.frame.colorAt(int(middle.x), int(middle.y) + int(copied.screen.scale() * 200)));
        }
    }
}

// The frame is cleared before the first thing is drawn, except under a first opaque fill of the
// whole frame (which is then the clear, in its colour) and under a first opaque picture copied
// onto it: every pixel ends as clearing it first leaves it, whatever the frame held before. The
// same frames drawn with those at alpha 1 - 1e-7 clear and blend the plain way.
TEST(RendererFastPath, AFrameIsClearedWhereItsFirstOpaqueFillOrPictureDoesNotCoverIt) {
    const std::string solid =
        twinPicture("solid-first", 80, 120, CAIRO_FORMAT_RGB24, [](int x, int y, int, int, int k) {
            return uint32_t(((x / k) * 5 % 256) << 16 | ((y / k) * 3 % 256) << 8 | (x + 2 * y) % 256);
        });
    enum First { fill, picture, nothing };
    for (First first : {fill, picture, nothing})
        for (auto [w, h] : {std::pair{640, 960}, {648, 972}, {1080, 1920}}) {
            Canvas lazy(w, h), plain(w, h);
            for (Canvas* c : {&lazy, &plain}) {
                const double alpha = c == &lazy ? 1 : 1 - 1e-7;
                if (first == fill)
                    c->root.add<Rect>(4000, 4000, Color::rgb255(250, 240, 200)).setAlpha(alpha);
                if (first != nothing) {
                    Image& back = c->root.add<Image>(solid, 300, 420);
                    back.setPosition(160.25, 250);
                    back.setAlpha(alpha);
                }
                c->root.add<Rect>(100, 60, Color{0.9, 0.2, 0.1, 0.6}).setPosition(150, 200);
            }
            for (int frame = 0; frame < 2; ++frame) {
                SCOPED_TRACE(std::to_string(first) + " " + std::to_string(w) + "x" + std::to_string(h) +
                             " frame " + std::to_string(frame));
                for (Canvas* c : {&lazy, &plain}) {
                    // What the buffer held before must never show.
                    std::fill_n(c->frame.data(), size_t(w) * size_t(h), 0x80123456u + uint32_t(frame));
                    c->renderer.render(c->root, c->screen, c->frame, Color::rgb255(30, 60, 90));
                }
                EXPECT_EQ(compare(lazy.frame, plain.frame).max, 0);
                EXPECT_EQ(lazy.frame.colorAt(1, 1),
                          first == fill ? Color::rgb255(250, 240, 200) : Color::rgb255(30, 60, 90));
            }
        }
}

// Where a pixel's two source rows are equal, a turning image is resampled from the one row: the
// pixels are those resampling both rows gives, for images of runs of equal rows (RGB24 whose
// undefined top byte differs between equal rows among them), stretched along the runs as the
// fold's shadow strips are, turned any way, inside a limit and a clip, faded or not.
TEST(RendererFastPath, ATurningImageOfEqualRowsResamplesAsFromBothRows) {
    withEachKernel([] {
        const int sw = 47, sh = 61;
        Busy busy(size_t(sw * sh), size_t(160 * 150));
        std::vector<uint32_t> src(busy.src.size());
        for (int y = 0; y < sh;) {
            const int run = 1 + int(busy.next() % 9);
            for (int k = y; k < std::min(sh, y + run); ++k)
                for (int x = 0; x < sw; ++x) src[size_t(k * sw + x)] = busy.src[size_t(y * sw + x)];
            y += run;
        }
        std::vector<uint32_t> garbled = src;  // the same pixels as RGB24 sees them
        for (uint32_t& p : garbled) p = (p & 0xffffffu) | (busy.next() & 0xff000000u);
        const Affine cases[] = {Affine::translate(60, 12) * Affine::rotate(31) * Affine::scale(2.3, 1.7),
                                Affine::translate(90, 70) * Affine::rotate(-147) * Affine::scale(0.6, 0.8),
                                Affine::translate(70, -20) * Affine::rotate(4) * Affine::scale(0.9, 2.9),
                                Affine::translate(20, 140) * Affine::rotate(-93) * Affine::scale(1.7, 1.1),
                                Affine::translate(120, 5) * Affine::rotate(2) * Affine::scale(-1.2, 3.4)};
        const std::vector<Point> clip = {{20, 0}, {150, 30}, {110, 140}, {0, 100}};
        for (const Affine& toDevice : cases)
            for (bool opaque : {false, true})
                for (bool clipped : {false, true}) {
                    SCOPED_TRACE(std::to_string(toDevice.tx) + " " + std::to_string(opaque) + " " +
                                 std::to_string(clipped));
                    const std::vector<uint32_t>& image = opaque ? garbled : src;
                    const TurnedImage::RowRuns runs =
                        TurnedImage::RowRuns::of(image.data(), sw, sh, sw * 4, opaque);
                    long equal = 0;
                    for (int y = 0; y + 1 < sh; ++y) equal += runs.last[size_t(y)] > y;
                    ASSERT_GT(equal, sh / 2);
                    const Bounds limit{5, 4, 150, 130};
                    const std::vector<Point> c = clipped ? clip : std::vector<Point>{};
                    TurnedImage fromRuns, fromBoth;
                    ASSERT_TRUE(fromRuns.sample(image.data(), sw, sh, sw * 4, opaque, toDevice, limit, c,
                                                nullptr, &runs));
                    ASSERT_TRUE(fromBoth.sample(image.data(), sw, sh, sw * 4, opaque, toDevice, limit, c));
                    long differ = 0, drawn = 0;
                    for (size_t i = 0; i < fromRuns.pixels.size(); ++i) {
                        differ += fromRuns.pixels[i] != fromBoth.pixels[i];
                        drawn += fromRuns.pixels[i] != 0;
                    }
                    EXPECT_EQ(differ, 0);
                    EXPECT_GT(drawn, 500);
                    for (double alpha : {1.0, 0.6}) {
                        std::vector<uint32_t> a = busy.back, b = busy.back;
                        TurnedImage t;
                        t.drawOver(image.data(), sw, sh, sw * 4, opaque, toDevice, limit, alpha, a.data(),
                                   160 * 4, nullptr, &runs);
                        t.drawOver(image.data(), sw, sh, sw * 4, opaque, toDevice, limit, alpha, b.data(),
                                   160 * 4);
                        EXPECT_TRUE(a == b) << alpha;
                    }
                }
    });
}

// A turning image under an opaque turning image cut by a turned rectangle mask (the back of the
// page over its shadow) is not drawn where the top one covers it, and the frame shows exactly
// what drawing it whole does: the top one turning, and moving at one turn, which draws it from a
// kept picture half a pixel off at most.
TEST(RendererFastPath, AnImageUnderAnOpaqueTurnedPageShowsTheSameWhereThePageCoversIt) {
    const std::string shadow = rampPicture("ramp-under", 90);
    const std::string page =
        twinPicture("opaque-page", 60, 90, CAIRO_FORMAT_RGB24, [](int x, int y, int, int, int k) {
            return uint32_t(((x / k) * 4 % 256) << 16 | ((y / k) * 3 % 256) << 8 | (x + y) % 256);
        });
    const std::string mask = rectangleMask(false);
    for (auto [w, h] : {std::pair{640, 960}, {648, 972}, {1080, 1920}}) {
        Canvas hiding(w, h), whole(w, h);
        struct Pair {
            Image* under;
            Image* top;
        };
        auto build = [&](Canvas& c) {
            Image& u = c.root.add<Image>(shadow, 150, 100);
            Image& t = c.root.add<Image>(page, 120, 180);
            for (Image* i : {&u, &t}) {
                i->setMask(makeMask(mask));
                i->setMaskX(30);
                i->setMaskRotation(-7);
            }
            return Pair{&u, &t};
        };
        const Pair a = build(hiding), b = build(whole);
        b.top->setAlpha(0.9999999);  // drawn the same, but not taken as covering what is under it
        struct Step {
            double x, turn;
        };
        for (const Step& s : {Step{160.2, 14}, Step{161.7, 16}, Step{163.4, 16}, Step{150.9, -21}}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " at " + std::to_string(s.x));
            for (const Pair& p : {a, b}) {
                p.under->setPosition(s.x + 8, 240);
                p.under->setRotation(s.turn);
                p.top->setPosition(s.x, 235.5);
                p.top->setRotation(s.turn);
            }
            hiding.draw();
            whole.draw();
            EXPECT_EQ(compare(hiding.frame, whole.frame).max, 0);
            const Point middle = hiding.screen.contentToPixel({s.x + 20, 240});
            EXPECT_EQ(hiding.frame.colorAt(int(middle.x), int(middle.y)).a, 1.0);
        }
    }
}

namespace {

// A list as a scroll view holds it, under the feathered mask: a see-through panel with rows of
// stripes on it, labels and a rule over the rows, a picture and a nested group.
struct List {
    Group* scene;
    Group* view;
    Rect* row;
    Text* label;
    Image* picture;
    Group* nested;
};

List list(Group& root, const std::string& mask, const std::string& picture) {
    List l{};
    l.scene = &root.add<Group>();
    l.view = &l.scene->add<Group>();
    l.view->setPosition(60.3, 100.7);
    l.view->add<Rect>(120, 170, Color::rgb255(250, 230, 120, 140)).setPosition(50, 70);
    for (int i = 0; i < 10; ++i) {
        auto& r = l.view->add<Rect>(
            100, 11, i % 2 ? Color::rgb255(230, 80, 90, 200) : Color::rgb255(40, 120, 220, 90));
        r.setPosition(50.2, -10 + i * 16.3);
        if (i == 3) l.row = &r;
        auto& t = l.view->add<Text>("Row " + std::to_string(i) + " toast", "Bariol", 11);
        t.setPosition(40.4, -10 + i * 16.3);
        if (i == 4) l.label = &t;
    }
    l.view->add<Line>(Point{0, 30}, Point{100, 35}, 1.5, Color::rgb255(20, 20, 20, 160));
    l.picture = &l.view->add<Image>(picture);
    l.picture->setPosition(50.6, 90.2);
    l.nested = &l.view->add<Group>();
    l.nested->add<Text>("inside", "Bariol-Bold", 12, Color::rgb255(0, 90, 0)).setPosition(20, 120);
    l.view->setMask(makeMask(mask));
    l.view->setMaskX(50);
    l.view->setMaskY(70);
    return l;
}

// The frame a renderer that never drew the tree before draws of it once it rests: its first frame
// draws a masked group straight, the next one keeps it.
PixelBuffer freshDraw(Canvas& c) {
    Renderer fresh{FG_TEST_DATA_DIR};
    PixelBuffer frame(c.screen.pixelWidth(), c.screen.pixelHeight());
    fresh.render(c.root, c.screen, frame);
    fresh.render(c.root, c.screen, frame);
    return frame;
}

long pixelsThatDiffer(const PixelBuffer& a, const PixelBuffer& b) {
    long n = 0;
    for (int i = 0; i < a.width() * a.height(); ++i) n += a.data()[i] != b.data()[i];
    return n;
}

}  // namespace

// A masked group whose content did not change is composited from what the renderer kept of it,
// and shows exactly what drawing it afresh shows; every change of what it draws, or of where it
// lies within a pixel, its scale or its alpha, draws it again. A change that moves its picture
// within a pixel or scales it draws it twice: the picture takes its quick way while it moves (see
// AKeptPictureFollowsItsImageWhenItMovesOrChanges), and what was drawn so is not kept.
TEST(RendererFastPath, AKeptMaskedGroupShowsWhatDrawingItAfreshShows) {
    const std::string mask = featheredMask(), picture = rampPicture("ramp-kept", 70);
    struct Step {
        const char* what;
        void (*change)(List&, double px);  // px: a pixel, in points
        int draws;                         // frames the content is drawn in before it is kept
    };
    const Step steps[] = {
        {"nothing", [](List&, double) {}, 0},
        {"a row moved", [](List& l, double) { l.row->setX(l.row->x() + 3.3); }, 1},
        {"a label's text", [](List& l, double) { l.label->setText("Coffee with milk"); }, 1},
        {"a label's colour", [](List& l, double) { l.label->setColor(Color::rgb255(200, 0, 0)); }, 1},
        {"a row see-through", [](List& l, double) { l.row->setAlpha(0.4); }, 1},
        {"a row hidden", [](List& l, double) { l.row->setVisible(false); }, 1},
        {"the row shown again", [](List& l, double) { l.row->setVisible(true); }, 1},
        {"a row added",
         [](List& l, double) {
             l.nested->add<Rect>(30, 30, Color::rgb255(0, 0, 0, 100)).setPosition(70, 40);
         },
         1},
        {"a row removed", [](List& l, double) { l.row->removeSelf(); }, 1},
        {"a label put at the back", [](List& l, double) { l.label->toBack(); }, 1},
        {"the picture resized", [](List& l, double) { l.picture->setSize(40, 30); }, 2},
        {"the mask moved", [](List& l, double) { l.view->setMaskY(75); }, 1},
        {"the group moved by whole pixels",
         [](List& l, double px) { l.view->setPosition(l.view->x() + 3 * px, l.view->y() - 4 * px); }, 0},
        {"the scene moved by whole pixels", [](List& l, double px) { l.scene->setX(l.scene->x() - 8 * px); },
         0},
        {"the group moved by a part of a pixel",
         [](List& l, double px) { l.view->setX(l.view->x() + px / 5); }, 2},
        {"the group hidden", [](List& l, double) { l.view->setVisible(false); }, 0},
        {"the group shown again", [](List& l, double) { l.view->setVisible(true); }, 1},
        {"the group scaled", [](List& l, double) { l.view->setScale(1.2, 1.2); }, 2},
        {"the group scaled back", [](List& l, double) { l.view->setScale(1, 1); }, 2},
        {"the scene see-through", [](List& l, double) { l.scene->setAlpha(0.7); }, 1},
        {"something else in the scene",
         [](List& l, double) { l.scene->add<Rect>(20, 20, Color::black()).setPosition(300, 20); }, 0},
    };
    // 640 x 960 puts a point on two pixels; 648 x 972 on 2.025, where a whole-pixel move is a sum
    // that is whole only up to rounding.
    for (auto [w, h] : {std::pair{640, 960}, {648, 972}}) {
        Canvas kept(w, h);
        List l = list(kept.root, mask, picture);
        kept.draw();
        kept.draw();
        for (const Step& s : steps) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + ": " + s.what);
            s.change(l, 1 / kept.screen.scale());
            const Renderer::KeptGroupCounts before = kept.renderer.keptGroupCounts();
            for (int i = 0; i < std::max(1, s.draws); ++i) kept.draw();
            const Renderer::KeptGroupCounts after = kept.renderer.keptGroupCounts();
            const bool shows = l.view->isVisible();
            EXPECT_EQ(after.drawn - before.drawn, shows ? s.draws : 0);
            EXPECT_EQ(after.reused - before.reused, shows && s.draws == 0 ? 1 : 0);
            EXPECT_EQ(after.straight, before.straight);
            EXPECT_EQ(pixelsThatDiffer(kept.frame, freshDraw(kept)), 0);
            // Nothing changed since: the content is not drawn again.
            kept.draw();
            const Renderer::KeptGroupCounts still = kept.renderer.keptGroupCounts();
            EXPECT_EQ(still.drawn, after.drawn);
            EXPECT_EQ(still.reused - after.reused, shows ? 1 : 0);
            EXPECT_EQ(pixelsThatDiffer(kept.frame, freshDraw(kept)), 0);
        }
    }
}

// Content that changes in frame after frame (a row being dragged, a slide) is drawn straight after
// its first change instead of aside in every frame; the first frame it rests in, it is kept again
// and shows what a fresh draw shows.
TEST(RendererFastPath, AMaskedGroupThatChangesEveryFrameIsDrawnStraightUntilItRests) {
    const std::string mask = featheredMask(), picture = rampPicture("ramp-moving", 120);
    struct Motion {
        const char* what;
        void (*step)(List&);
    };
    const Motion motions[] = {
        {"a row dragged", [](List& l) { l.row->setX(l.row->x() + 1.7); }},
        {"a label typed into", [](List& l) { l.label->setText(l.label->text() + "a"); }},
        {"the scene sliding", [](List& l) { l.scene->setX(l.scene->x() - 3.37); }},
    };
    for (const Motion& m : motions) {
        SCOPED_TRACE(m.what);
        Canvas kept(648, 972);
        List l = list(kept.root, mask, picture);
        kept.draw();
        kept.draw();
        const Renderer::KeptGroupCounts start = kept.renderer.keptGroupCounts();
        for (int i = 0; i < 10; ++i) {
            m.step(l);
            kept.draw();
        }
        const Renderer::KeptGroupCounts moving = kept.renderer.keptGroupCounts();
        EXPECT_EQ(moving.drawn - start.drawn, 1);
        EXPECT_EQ(moving.straight - start.straight, 9);
        EXPECT_EQ(moving.reused, start.reused);
        // Drawn straight: the engine is asked for one more frame, which finds it at rest.
        EXPECT_TRUE(kept.renderer.drewInterim());
        // At rest: drawn aside once more, then only composited.
        kept.draw();
        EXPECT_FALSE(kept.renderer.drewInterim());
        EXPECT_EQ(kept.renderer.keptGroupCounts().drawn, moving.drawn + 1);
        EXPECT_EQ(pixelsThatDiffer(kept.frame, freshDraw(kept)), 0);
        kept.draw();
        EXPECT_EQ(kept.renderer.keptGroupCounts().reused, moving.reused + 1);
        EXPECT_EQ(pixelsThatDiffer(kept.frame, freshDraw(kept)), 0);
    }
}

// A screen built where a freed one lay (its masked group made at the freed group's address) is
// seen for the first time: drawn straight in its first frame, not drawn aside for a drawing it
// would have to make again, then kept at rest like any other, showing what a fresh renderer shows.
TEST(RendererFastPath, AMaskedGroupMadeWhereAFreedOneLayIsDrawnStraightInItsFirstFrame) {
    const std::string mask = featheredMask(), picture = rampPicture("ramp-reborn", 120);
    Canvas kept(648, 972);
    const Group* freedView = list(kept.root, mask, picture).view;
    kept.draw();
    kept.draw();
    // Freed, and groups made (and kept) until one lands where the old view was, as a new
    // screen's often does.
    // First the allocator's cache of freed blocks of a group's size is used up, so that the
    // freed groups go to its top.
    for (int i = 0; i < 16; ++i) kept.root.add<Group>();
    kept.root.child(0).removeSelf();
    kept.ctx.collectGarbage();
    Group* view = nullptr;
    for (int tries = 0; tries < 200 && !view; ++tries) {
        Group& g = kept.root.add<Group>();
        if (&g == freedView) view = &g;
    }
#if defined(__SANITIZE_ADDRESS__)
    if (!view)
        GTEST_SKIP() << "the address sanitizer holds freed memory back: no group lands where a freed one lay";
#endif
    ASSERT_NE(view, nullptr) << "the allocator never gave the freed address back";
    // The new screen's own content, in a place of its own.
    view->setPosition(62.55, 100.7);
    for (int i = 0; i < 10; ++i)
        view->add<Rect>(100, 11, i % 2 ? Color::rgb255(90, 200, 90, 200) : Color::rgb255(140, 20, 220, 90))
            .setPosition(50.2, -10 + i * 16.3);
    view->add<Text>("a new row", "Bariol", 11).setPosition(40.4, 20);
    view->add<Image>(picture).setPosition(50.6, 90.2);
    view->setMask(makeMask(mask));
    view->setMaskX(50);
    view->setMaskY(70);
    const Renderer::KeptGroupCounts before = kept.renderer.keptGroupCounts();
    kept.draw();
    const Renderer::KeptGroupCounts firstFrame = kept.renderer.keptGroupCounts();
    EXPECT_EQ(firstFrame.drawn, before.drawn);
    EXPECT_EQ(firstFrame.straight, before.straight + 1);
    EXPECT_TRUE(kept.renderer.drewInterim());
    kept.draw();
    EXPECT_EQ(kept.renderer.keptGroupCounts().drawn, before.drawn + 1);
    EXPECT_EQ(pixelsThatDiffer(kept.frame, freshDraw(kept)), 0);
}

// A masked group inside another: the inner one is kept too, and composited into the outer one's
// drawing when only the outer content changed.
TEST(RendererFastPath, AKeptGroupInsideAKeptGroupIsReusedWhenOnlyTheOuterOneChanged) {
    const std::string mask = featheredMask(), picture = rampPicture("ramp-nested", 30);
    Canvas kept(640, 960);
    List outer = list(kept.root, mask, picture);
    List inner = list(*outer.view, mask, picture);
    inner.scene->setPosition(-40, 20);
    inner.view->setScale(0.8, 0.8);
    kept.draw();  // first seen: drawn straight
    kept.draw();  // at rest: kept
    const Renderer::KeptGroupCounts kept2 = kept.renderer.keptGroupCounts();
    kept.draw();
    const Renderer::KeptGroupCounts atRest = kept.renderer.keptGroupCounts();
    EXPECT_EQ(atRest.drawn, kept2.drawn);
    EXPECT_EQ(atRest.reused, kept2.reused + 1);  // the outer one, the inner one inside it not even visited

    outer.label->setText("Dinner");
    kept.draw();
    Renderer::KeptGroupCounts c = kept.renderer.keptGroupCounts();
    EXPECT_EQ(c.drawn, atRest.drawn + 1);
    EXPECT_EQ(c.reused, atRest.reused + 1);
    EXPECT_EQ(pixelsThatDiffer(kept.frame, freshDraw(kept)), 0);

    kept.draw();  // at rest: the outer one is reused
    inner.label->setText("Snack");
    kept.draw();
    c = kept.renderer.keptGroupCounts();
    EXPECT_EQ(c.drawn, atRest.drawn + 3);
    EXPECT_EQ(pixelsThatDiffer(kept.frame, freshDraw(kept)), 0);
    EXPECT_EQ(c.straight, atRest.straight);
}

// Kept drawings stay within their memory bound: past it the least recently drawn go first, and a
// group that finds no room is drawn straight, as a fresh renderer draws it too.
TEST(RendererFastPath, KeptDrawingsStayWithinTheirBoundTheLeastRecentlyDrawnGoingFirst) {
    const std::string mask = twinPicture("screen-mask", 320, 480, CAIRO_FORMAT_RGB24,
                                         [](int, int, int, int, int) { return grey(255); });
    Canvas kept(1080, 1920);
    // Ten views as large as the content area, 7.0 MB each when kept at 1080 x 1920: seven fit.
    std::vector<Group*> views;
    for (int i = 0; i < 10; ++i) {
        auto& v = kept.root.add<Group>();
        v.add<Rect>(300, 460, Color::rgb255(20 * i, 200, 255 - 20 * i, 40)).setPosition(160, 240);
        v.add<Text>("View " + std::to_string(i), "Bariol", 14).setPosition(40 + 20 * i, 30 + 40 * i);
        v.setMask(makeMask(mask));
        v.setMaskX(160);
        v.setMaskY(240);
        views.push_back(&v);
    }
    // Seen for the first time: all drawn straight, and one more frame asked for to keep them.
    kept.draw();
    Renderer::KeptGroupCounts c = kept.renderer.keptGroupCounts();
    EXPECT_EQ(c.drawn, 0);
    EXPECT_EQ(c.straight, 10);
    EXPECT_TRUE(kept.renderer.drewInterim());
    kept.draw();
    c = kept.renderer.keptGroupCounts();
    EXPECT_EQ(c.drawn, 7);
    EXPECT_EQ(c.straight, 10 + 3);
    EXPECT_EQ(pixelsThatDiffer(kept.frame, freshDraw(kept)), 0);
    // Nothing moves: no more frames are asked for, though three were drawn straight.
    EXPECT_FALSE(kept.renderer.drewInterim());

    // The first six out of sight: the last three take their room, the seventh stays kept.
    for (int i = 0; i < 6; ++i) views[size_t(i)]->setVisible(false);
    kept.draw();
    c = kept.renderer.keptGroupCounts();
    EXPECT_EQ(c.drawn, 7 + 3);
    EXPECT_EQ(c.reused, 1);
    EXPECT_EQ(c.straight, 10 + 3);
    EXPECT_EQ(pixelsThatDiffer(kept.frame, freshDraw(kept)), 0);
    kept.draw();
    EXPECT_EQ(kept.renderer.keptGroupCounts().reused, 1 + 4);
}

// A kept drawing shows what drawing the group straight into the frame shows, but for rounding
// where see-through parts overlap: rows with gaps between them, under the mask's solid part and its
// feathered edges.
TEST(RendererFastPath, AKeptDrawingShowsWhatDrawingItStraightShows) {
    const std::string mask = featheredMask();
    auto rows = [&](Group& root) {
        auto& g = root.add<Group>();
        g.setPosition(60.3, 100.7);
        for (int i = 0; i < 6; ++i) {
            g.add<Text>("Row " + std::to_string(i), "Bariol", 12).setPosition(30 + 7 * i, 5 + 27 * i);
            g.add<Rect>(40, 5, Color::rgb255(0, 150, 0)).setPosition(75, 14 + 27 * i);
        }
        g.add<Line>(Point{20, 60}, Point{80, 90}, 2, Color::rgb255(0, 0, 200, 200));
        g.add<Rect>(200, 1, Color::rgb255(200, 0, 0)).setPosition(50, 70);
        g.setMask(makeMask(mask));
        g.setMaskX(50);
        g.setMaskY(75);
        return &g;
    };
    for (auto [w, h] : {std::pair{640, 960}, {1080, 1920}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Canvas kept(w, h), straight(w, h);
        rows(kept.root);
        Group* moving = rows(straight.root);
        kept.draw();
        kept.draw();
        kept.draw();
        ASSERT_EQ(kept.renderer.keptGroupCounts().reused, 1);
        // A child added and removed in every frame: its content changes, so it is drawn straight.
        for (int i = 0; i < 3; ++i) {
            moving->add<Group>().removeSelf();
            straight.draw();
        }
        ASSERT_EQ(straight.renderer.keptGroupCounts().straight, 3);
        // A level of rounding for each see-through layer (text, line, rule) over another; paint
        // lost from the drawing would differ by most of 255.
        EXPECT_LE(compare(kept.frame, straight.frame).max, 3);
        for (const Point p : {Point{60.3 + 75, 100.7 + 14}, Point{60.3 + 50, 100.7 + 70}}) {
            const Point px = kept.screen.contentToPixel(p);
            EXPECT_NE(kept.frame.colorAt(int(px.x), int(px.y)), Color::white());
        }
    }
}

// Layers as the notebook lays them: a bar, an opaque background, a page at rest under a mask (kept
// as drawn), and a page on top cut along a turned fold, each with writing, a see-through panel over
// them. What lies under an opaque layer drawn later is neither copied nor cleared there, and every
// pixel ends as drawing every layer whole leaves it, whatever the frame held before: as the fold
// turns, the page beneath changes, the page on top moves within a pixel and comes to rest.
TEST(RendererFastPath, WhatAnOpaqueLayerDrawnLaterCoversIsLeftToItAndTheFrameIsTheSame) {
    auto paper = [](const char* name, int tint) {
        return twinPicture(name, 80, 120, CAIRO_FORMAT_RGB24, [tint](int x, int y, int, int, int k) {
            return uint32_t(((x / k) * 3 + tint) % 256 << 16 | ((y / k) * 2 % 256) << 8 |
                            (x * y + tint) % 256);
        });
    };
    const std::string back = paper("layer-back", 0), under = paper("layer-under", 90),
                      top = paper("layer-top", 170);
    // White left of its middle: what it masks shows up to the fold there.
    const std::string mask =
        twinPicture("fold-mask", 400, 500, CAIRO_FORMAT_RGB24, [](int x, int y, int w, int h, int k) {
            return grey(x >= 4 * k && x < w / 2 && y >= 4 * k && y < h - 4 * k ? 255 : 0);
        });
    struct Layers {
        Group* beneath;
        Text* writing;
        Group* page;
    };
    auto build = [&](Canvas& c) {
        c.root.add<Rect>(320, 60, Color::rgb255(245, 245, 245)).setPosition(160, 30);
        c.root.add<Image>(back, 320, 572).setPosition(160, 240);
        Layers l{};
        l.beneath = &c.root.add<Group>();
        l.beneath->setPosition(150, 240);
        l.beneath->add<Image>(under, 240, 360);
        l.writing = &l.beneath->add<Text>("Beneath", "Bariol", 18, Color::black());
        l.beneath->setMask(makeMask(mask));
        l.beneath->setMaskX(110);
        l.page = &c.root.add<Group>();
        l.page->setPosition(150, 240);
        l.page->add<Image>(top, 240, 360);
        l.page->add<Text>("On top", "Bariol", 18, Color::black()).setPosition(-40, -100);
        l.page->setMask(makeMask(mask));
        l.page->setMaskX(40);
        l.page->setMaskRotation(-9);
        c.root.add<Rect>(120, 80, Color{0.2, 0.4, 0.9, 0.5}).setPosition(200, 300);
        return l;
    };
    struct Step {
        const char* what;
        void (*change)(Layers&);
        bool covers;  // whether a later layer certainly covers some of what lies under it
    };
    const Step steps[] = {
        {"first frame", [](Layers&) {}, false},
        {"the page beneath kept", [](Layers&) {}, true},
        {"at rest", [](Layers&) {}, true},
        {"the fold turns", [](Layers& l) { l.page->setMaskRotation(-14); }, true},
        {"the fold moves", [](Layers& l) { l.page->setMaskX(25.3); }, true},
        {"the page beneath changes", [](Layers& l) { l.writing->setText("Changed"); }, true},
        {"the page on top moves", [](Layers& l) { l.page->setX(150.37); }, true},
        {"and rests", [](Layers&) {}, true},
    };
    for (auto [w, h] : {std::pair{640, 960}, {648, 972}, {1080, 1920}}) {
        Canvas fast(w, h), plain(w, h);
        Layers a = build(fast), b = build(plain);
        plain.renderer.setLeavesToCovers(false);
        for (const Step& s : steps) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + ": " + s.what);
            s.change(a);
            s.change(b);
            for (Canvas* c : {&fast, &plain}) {
                std::fill_n(c->frame.data(), size_t(w) * size_t(h), 0x80123456u);
                c->draw();
            }
            EXPECT_EQ(compare(fast.frame, plain.frame).max, 0);
            // Looking for covers decodes nothing the drawing does not (the masks, sent ahead as
            // masks, stay their A8 alone).
            EXPECT_EQ(fast.renderer.imageBytes(), plain.renderer.imageBytes());
            EXPECT_EQ(plain.renderer.pixelsLeftToCovers(), 0);
            if (s.covers) EXPECT_GT(fast.renderer.pixelsLeftToCovers(), long(w) * h / 8);
            // The page beneath shows beyond the fold, and the page on top before it.
            const Point beyond = fast.screen.contentToPixel({250, 240}),
                        before = fast.screen.contentToPixel({60, 240});
            EXPECT_NE(fast.frame.colorAt(int(beyond.x), int(beyond.y)),
                      fast.frame.colorAt(int(before.x), int(before.y)));
        }
    }
}
