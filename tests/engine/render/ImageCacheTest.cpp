// Masks and pictures: the A8 made from an image's grey levels, and a mask or picture sent ahead (made
// on a worker) gives what making it on the spot gives.
#include "engine/render/ImageCache.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

using namespace eng;

namespace {

// Where a test writes its pictures: named after the test, since ctest runs tests side by side.
std::string testFolder() {
    const std::string dir = std::string(FG_BINARY_DIR) + "/image-cache-" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(dir);
    return dir;
}

// Writes a picture of w x h pixels; `pixel(x, y)` gives each premultiplied ARGB value.
template <class Pixel>
void writePicture(const std::string& file, int w, int h, cairo_format_t format, Pixel pixel) {
    cairo_surface_t* s = cairo_image_surface_create(format, w, h);
    unsigned char* d = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<uint32_t*>(d + y * cairo_image_surface_get_stride(s))[x] = pixel(x, y);
    cairo_surface_mark_dirty(s);
    ASSERT_EQ(cairo_surface_write_to_png(s, file.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(s);
}

uint32_t rgb(int r, int g, int b) {
    return 0xff000000u | uint32_t(r << 16 | g << 8 | b);
}

// The grey a mask pixel stands for, as a share of white rounded to 1/255.
unsigned char expectedGrey(uint32_t p) {
    const double r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
    return static_cast<unsigned char>((r + g + b) / (3 * 255.0) * 255 + 0.5);
}

// Two surfaces of the same format and size with the same pixels, A8 or 32-bit.
bool sameBytes(cairo_surface_t* a, cairo_surface_t* b) {
    const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    const cairo_format_t format = cairo_image_surface_get_format(a);
    if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b) ||
        format != cairo_image_surface_get_format(b))
        return false;
    const size_t rowBytes = size_t(w) * (format == CAIRO_FORMAT_A8 ? 1 : 4);
    for (int y = 0; y < h; ++y)
        if (std::memcmp(cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a),
                        cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b),
                        rowBytes) != 0)
            return false;
    return true;
}

bool sameRect(const PixelRect& a, const PixelRect& b) {
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}

}  // namespace

// Every grey level of every channel sum, opaque and see-through: each A8 pixel is the pixel's
// premultiplied grey to the nearest 1/255.
TEST(ImageCacheMask, EachMaskPixelIsItsImagePixelsGrey) {
    const std::string dir = testFolder();
    // Opaque pixels reach every sum of the three channels; half-transparent ones are premultiplied.
    writePicture(dir + "/levels.png", 256, 48, CAIRO_FORMAT_ARGB32, [](int x, int y) {
        if (y < 16) return rgb(x, (x * 7 + y * 13) & 0xff, (y * 31 + x * 3) & 0xff);
        if (y < 32) return rgb(x, x, y < 24 ? x : 255 - x);
        const uint32_t a = uint32_t(x);
        return a << 24 | (a * uint32_t(y - 32) / 16) << 16 | (a / 2) << 8 | (a * 3 / 4);
    });
    ImageCache cache(dir);
    cache.setContentScale(1);
    ImageCache::Entry& e = cache.get("levels.png");
    ASSERT_NE(e.surface, nullptr);
    cairo_surface_t* a8 = cache.maskOf(e);
    ASSERT_NE(a8, nullptr);
    ASSERT_EQ(cairo_image_surface_get_format(a8), CAIRO_FORMAT_A8);
    cairo_surface_flush(e.surface);
    long wrong = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 256; ++x) {
            const uint32_t p = reinterpret_cast<const uint32_t*>(
                cairo_image_surface_get_data(e.surface) + y * cairo_image_surface_get_stride(e.surface))[x];
            const unsigned char got =
                cairo_image_surface_get_data(a8)[y * cairo_image_surface_get_stride(a8) + x];
            wrong += got != expectedGrey(p);
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_FALSE(e.maskIsRectangle);
}

// A white rectangle on black is known as one, in points; a single grey pixel, or a second
// rectangle, makes it a mask like any other.
TEST(ImageCacheMask, OneWhiteRectangleOnBlackIsKnownAsARectangle) {
    const std::string dir = testFolder();
    auto block = [](int x, int y) { return x >= 10 && x < 50 && y >= 6 && y < 30; };
    writePicture(dir + "/rect@2x.png", 64, 40, CAIRO_FORMAT_RGB24,
                 [&](int x, int y) { return block(x, y) ? rgb(255, 255, 255) : rgb(0, 0, 0); });
    writePicture(dir + "/greyPixel@2x.png", 64, 40, CAIRO_FORMAT_RGB24, [&](int x, int y) {
        if (x == 30 && y == 20) return rgb(255, 255, 250);
        return block(x, y) ? rgb(255, 255, 255) : rgb(0, 0, 0);
    });
    writePicture(dir + "/twoBlocks@2x.png", 64, 40, CAIRO_FORMAT_RGB24, [&](int x, int y) {
        return block(x, y) || (x == 60 && y == 2) ? rgb(255, 255, 255) : rgb(0, 0, 0);
    });
    ImageCache cache(dir);
    cache.setContentScale(2);
    ImageCache::Entry& rect = cache.get("rect.png");
    ASSERT_NE(cache.maskOf(rect), nullptr);
    EXPECT_TRUE(rect.maskIsRectangle);
    EXPECT_DOUBLE_EQ(rect.maskRectangle.x, 5);
    EXPECT_DOUBLE_EQ(rect.maskRectangle.y, 3);
    EXPECT_DOUBLE_EQ(rect.maskRectangle.width, 20);
    EXPECT_DOUBLE_EQ(rect.maskRectangle.height, 12);
    for (const char* other : {"greyPixel.png", "twoBlocks.png"}) {
        SCOPED_TRACE(other);
        ImageCache::Entry& e = cache.get(other);
        ASSERT_NE(cache.maskOf(e), nullptr);
        EXPECT_FALSE(e.maskIsRectangle);
    }
    // What a raster shows and where it is fully on, at the scale it was made for.
    const ImageCache::Raster* r = cache.rasterOf(rect, 1, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(sameRect(r->shown, {10, 6, 50, 30}));
    EXPECT_TRUE(sameRect(r->solid, {10, 6, 50, 30}));
}

// A mask sent ahead arrives with its A8 and its raster for the screen's scale already made (the
// cache holds their bytes as soon as the file is taken), and they are the ones made on the spot:
// at 2x, where the raster is the A8 itself, and at 3x, where it is resampled.
TEST(ImageCacheMask, AMaskSentAheadComesWithTheMaskAndRasterMadeOnTheSpot) {
    const std::string dir = testFolder();
    // A feathered window, the shape of the scroll views' masks.
    writePicture(dir + "/window@2x.png", 120, 90, CAIRO_FORMAT_RGB24, [](int x, int y) {
        const int edge = std::min({x - 20, 110 - x, y - 10, 80 - y});
        const int g = edge <= 0 ? 0 : std::min(255, edge * 40);
        return rgb(g, g, g);
    });
    for (double scale : {2.0, 3.0}) {
        SCOPED_TRACE(scale);
        ImageCache ahead(dir), onTheSpot(dir);
        ahead.setContentScale(scale);
        onTheSpot.setContentScale(scale);
        ahead.aheadAsMask("window.png");
        // Taken as a mask, the way a masked object takes it: decoded into its A8 alone.
        ImageCache::Entry& a = ahead.maskEntry("window.png");
        ASSERT_NE(a.surface, nullptr);
        EXPECT_TRUE(a.maskOnly);
        ASSERT_NE(a.alphaMask, nullptr) << "the mask was not made with the decoding";
        EXPECT_EQ(a.points.width, 60);
        EXPECT_EQ(a.points.height, 45);
        const size_t maskBytes = size_t(cairo_image_surface_get_stride(a.alphaMask)) * 90;
        const double k = scale / a.density;
        const int rw = int(std::ceil(120 * k)), rh = int(std::ceil(90 * k));
        const size_t heldAhead = ahead.bytes();

        ImageCache::Entry& b = onTheSpot.get("window.png");
        const ImageCache::Raster* ra = ahead.rasterOf(a, k, k);
        ASSERT_NE(ra, nullptr);
        EXPECT_GT(ra->bytes(), 0u);
        EXPECT_EQ(heldAhead, maskBytes + ra->bytes())
            << "the raster was not made with the decoding, or the image was made as well";
        const ImageCache::Raster* rb = onTheSpot.rasterOf(b, k, k);
        ASSERT_TRUE(ra && rb);
        EXPECT_EQ(ahead.bytes(), heldAhead) << "the raster made ahead was made again";
        EXPECT_TRUE(sameBytes(a.alphaMask, b.alphaMask));
        EXPECT_EQ(a.maskIsRectangle, b.maskIsRectangle);
        EXPECT_EQ(ra->width, rw);
        EXPECT_EQ(ra->height, rh);
        cairo_surface_t* wholeA = ra->whole();
        cairo_surface_t* wholeB = rb->whole();
        EXPECT_TRUE(sameBytes(wholeA, wholeB));
        cairo_surface_destroy(wholeA);
        cairo_surface_destroy(wholeB);
        EXPECT_TRUE(sameRect(ra->shown, rb->shown));
        EXPECT_TRUE(sameRect(ra->solid, rb->solid));
        EXPECT_FALSE(ra->solid.empty());

        // Asked for as an image after all, it is decoded whole, and its mask stays as it was.
        cairo_surface_t* maskBefore = a.alphaMask;
        ImageCache::Entry& image = ahead.get("window.png");
        EXPECT_EQ(&image, &a);
        EXPECT_FALSE(a.maskOnly);
        EXPECT_EQ(a.alphaMask, maskBefore);
        ASSERT_NE(a.surface, nullptr);
        EXPECT_TRUE(sameBytes(a.surface, b.surface));
        EXPECT_EQ(ahead.bytes(), heldAhead + size_t(cairo_image_surface_get_stride(a.surface)) * 90);
        EXPECT_EQ(ahead.rasterOf(a, k, k), ra);
    }
}

// Hit tests and the layout check read a mask's grey against one half. A mask-only entry answers
// from its levels, each the grey rounded to 1/255: on the same side of one half as the image's
// grey, for every mix of colours, and never more than half a level off.
TEST(ImageCacheMask, AMaskOnlyEntrysGreyIsOnTheImagesSideOfOneHalf) {
    const std::string dir = testFolder();
    // Every sum of channels near the half, in colours that are not grey.
    writePicture(dir + "/greys.png", 64, 12, CAIRO_FORMAT_RGB24, [](int x, int y) {
        const int sum = 350 + x + 64 * (y % 2);
        const int r = std::min(255, sum / 3 + y), g = std::min(255, std::max(0, sum - r - sum / 3)),
                  b = std::max(0, sum - r - g);
        return rgb(r, g, b);
    });
    ImageCache maskOnly(dir), whole(dir);
    maskOnly.aheadAsMask("greys.png");
    ASSERT_TRUE(maskOnly.maskEntry("greys.png").maskOnly);
    ASSERT_FALSE(whole.get("greys.png").maskOnly);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 64; ++x) {
            const Point p{x + 0.5, y + 0.5};  // a picture without "@2x": a point is a pixel
            const double level = maskOnly.greyAt("greys.png", p), grey = whole.greyAt("greys.png", p);
            EXPECT_EQ(level >= 0.5, grey >= 0.5) << x << ", " << y;
            EXPECT_LE(std::abs(level - grey), 0.5 / 255 + 1e-12) << x << ", " << y;
        }
}

// A mask asked for once its image is decoded is made on the spot, as before; one that cannot be
// read is no mask, ahead or not.
TEST(ImageCacheMask, AMaskOfADecodedImageIsMadeAtOnceAndAMissingOneIsNone) {
    const std::string dir = testFolder();
    writePicture(dir + "/plain.png", 20, 10, CAIRO_FORMAT_RGB24,
                 [](int x, int) { return rgb(x * 12, 0, 0); });
    ImageCache cache(dir);
    cache.setContentScale(1);
    ImageCache::Entry& e = cache.get("plain.png");
    const size_t before = cache.bytes();
    cache.aheadAsMask("plain.png");
    EXPECT_NE(e.alphaMask, nullptr);
    EXPECT_GT(cache.bytes(), before);

    cache.aheadAsMask("absent.png");
    ImageCache::Entry& missing = cache.get("absent.png");
    EXPECT_EQ(missing.surface, nullptr);
    EXPECT_EQ(cache.maskOf(missing), nullptr);
    EXPECT_EQ(cache.rasterOf(missing, 1, 1), nullptr);
}

namespace {}  // namespace

// A picture sent ahead for the place of an image (made on a worker, from the decoded pixels or,
// turned, right after decoding them) is the very picture the frame makes on the spot for that
// place: the same key, pixels, offset and opaque part, scaled or turned.
TEST(ImageCachePicture, APictureMadeAheadIsThePictureMadeOnTheSpot) {
    const std::string dir = testFolder();
    // A soft-edged bubble with colour and see-through parts, and an opaque photo.
    writePicture(dir + "/bubble@2x.png", 100, 80, CAIRO_FORMAT_ARGB32, [](int x, int y) {
        const int edge = std::min({x, 99 - x, y, 79 - y});
        const int a = std::min(255, edge * 50);
        return uint32_t(a) << 24 | uint32_t(a * x / 100) << 16 | uint32_t(a * y / 80) << 8 | uint32_t(a / 2);
    });
    writePicture(dir + "/photo.png", 64, 48, CAIRO_FORMAT_RGB24,
                 [](int x, int y) { return rgb(x * 4, y * 5, (x * y) & 0xff); });
    struct Case {
        const char* path;
        double scale;
        Size size;     // in points
        Point corner;  // in device pixels
        bool wanted = true;
        double turn = 0;  // degrees, about the corner
    };
    const Case cases[] = {
        {"bubble.png", 3.375, {50, 40}, {150.0 * 3.375, 230.0 * 3.375 + 150}},
        {"bubble.png", 2.025, {125, 100}, {10.3, 77.77}},
        // Its own pixels on whole device pixels: the frame draws it as it is, and no picture is made.
        {"bubble.png", 2.0, {50, 40}, {33, 41}, false},
        {"bubble.png", 2.0, {50, 40}, {33.5, 41}},
        {"photo.png", 3.375, {64, 48}, {0.5, 0.25}},
        {"photo.png", 2.0, {20, 90}, {-7.9, 12.01}},
        // Turned, as a hint's tilted finger is.
        {"bubble.png", 3.375, {50, 40}, {300.25, 410.5}, true, -30},
        {"photo.png", 2.0, {64, 48}, {80, 90}, true, 12.5},
    };
    for (const Case& c : cases) {
        for (bool decodedFirst : {false, true}) {
            SCOPED_TRACE(std::string(c.path) + " at " + std::to_string(c.scale) + " turned " +
                         std::to_string(c.turn) + (decodedFirst ? ", decoded first" : ", not decoded yet"));
            ImageCache ahead(dir), onTheSpot(dir);
            ahead.setContentScale(c.scale);
            onTheSpot.setContentScale(c.scale);
            const Affine corner = Affine::translate(c.corner.x, c.corner.y) * Affine::rotate(c.turn) *
                                  Affine::scale(c.scale, c.scale);
            if (decodedFirst) {
                ASSERT_NE(ahead.get(c.path).surface, nullptr);
            }
            ahead.aheadAsPicture(c.path, corner, c.size);
            ImageCache::Entry& a = ahead.get(c.path);
            ASSERT_NE(a.surface, nullptr);
            const double iw = cairo_image_surface_get_width(a.surface),
                         ih = cairo_image_surface_get_height(a.surface);
            const Affine toDevice = corner * Affine::scale(c.size.width / iw, c.size.height / ih);
            // Decoded already, a worker made it from the decoded pixels. Not yet, the worker that
            // decoded it made it right after when it is turned; scaled, only the decoding was begun.
            const ImageCache::Picture* pa = ahead.keptPicture(ImageCache::pictureKey(a, toDevice));
            if (!decodedFirst && c.turn == 0) {
                EXPECT_EQ(pa, nullptr) << "a scaled picture was made with the decoding";
                continue;
            }
            if (!c.wanted) {
                EXPECT_EQ(pa, nullptr);
                EXPECT_EQ(ahead.pictureBytes(), 0u);
                continue;
            }
            ASSERT_NE(pa, nullptr) << "no picture was made ahead for the place";
            EXPECT_TRUE(pa->madeAhead);

            ImageCache::Entry& b = onTheSpot.get(c.path);
            const ImageCache::Picture* pb = onTheSpot.pictureOf(b, toDevice);
            ASSERT_NE(pb, nullptr);
            EXPECT_FALSE(pb->madeAhead);
            EXPECT_EQ(pa->left, pb->left);
            EXPECT_EQ(pa->top, pb->top);
            EXPECT_EQ(pa->phaseX, pb->phaseX);
            EXPECT_EQ(pa->phaseY, pb->phaseY);
            EXPECT_EQ(pa->bytes, pb->bytes);
            EXPECT_TRUE(sameRect(pa->opaque, pb->opaque));
            EXPECT_TRUE(sameBytes(pa->surface, pb->surface));
            // Asked for there, the cache hands out the one made ahead rather than making another.
            const size_t held = ahead.pictureBytes();
            EXPECT_EQ(ahead.pictureOf(a, toDevice), pa);
            EXPECT_EQ(ahead.pictureBytes(), held);
        }
    }
}
