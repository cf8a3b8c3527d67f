#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/ImageCache.h"
#include "engine/render/PngDecoder.h"

using namespace eng;

namespace {

// A mask as the renderer makes it from an image, the straightforward way: each pixel's grey,
// rounded, then scaled by painting the A8 surface with cairo.
cairo_surface_t* referenceMask(cairo_surface_t* image) {
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    cairo_surface_t* a8 = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_surface_flush(image);
    const unsigned char* src = cairo_image_surface_get_data(image);
    unsigned char* dst = cairo_image_surface_get_data(a8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t p =
                reinterpret_cast<const uint32_t*>(src + y * cairo_image_surface_get_stride(image))[x];
            const double g = (((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff)) / (3 * 255.0);
            dst[y * cairo_image_surface_get_stride(a8) + x] = static_cast<unsigned char>(g * 255 + 0.5);
        }
    cairo_surface_mark_dirty(a8);
    return a8;
}

cairo_surface_t* referenceRaster(cairo_surface_t* a8, double sx, double sy) {
    const int w = int(std::ceil(cairo_image_surface_get_width(a8) * sx));
    const int h = int(std::ceil(cairo_image_surface_get_height(a8) * sy));
    cairo_surface_t* r = cairo_image_surface_create(CAIRO_FORMAT_A8, std::max(w, 1), std::max(h, 1));
    cairo_t* cr = cairo_create(r);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_scale(cr, sx, sy);
    cairo_set_source_surface(cr, a8, 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_NONE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(r);
    return r;
}

// Pixels of two A8 surfaces of the same size that differ.
long differing(cairo_surface_t* a, cairo_surface_t* b) {
    const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    long n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            n += cairo_image_surface_get_data(a)[y * cairo_image_surface_get_stride(a) + x] !=
                 cairo_image_surface_get_data(b)[y * cairo_image_surface_get_stride(b) + x];
    return n;
}

// An RGB24 picture of `w` x `h` pixels, each `pixel(x, y)`, written as a PNG in the build folder.
template <class Pixel>
std::string writeMask(const std::string& name, int w, int h, Pixel pixel) {
    const std::string path = std::string(FG_BINARY_DIR) + "/" + name + ".png";
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    unsigned char* d = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<uint32_t*>(d + y * cairo_image_surface_get_stride(s))[x] = pixel(x, y);
    cairo_surface_mark_dirty(s);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
    return path;
}

// A grey ramp with a hole and a lone dot: grey levels of every kind, an edge at every phase.
std::string oddMask() {
    return writeMask("odd-mask", 97, 61, [](int x, int y) {
        int g = std::min(255, (x * 7 + y * 3) % 300);
        if (x > 40 && x < 55 && y > 20 && y < 30) g = 0;
        if (x == 80 && y == 10) g = 255;
        const int r = std::min(255, g + x % 3), b = std::max(0, g - y % 2);
        return uint32_t(r << 16 | g << 8 | b);
    });
}

// Runs of equal rows of every length from one to seven, and a long one broken by a lone row, each
// run a different grey ramp: the rows next to a run's ends are where a row scaled up from inside
// one run would be taken for one from the next.
std::string runsMask() {
    std::vector<int> runOf;
    for (int len = 1; len <= 7; ++len) runOf.insert(runOf.end(), size_t(len), len);
    runOf.insert(runOf.end(), 30, 8);
    runOf.push_back(9);
    runOf.insert(runOf.end(), 30, 8);
    for (int len = 7; len >= 1; --len) runOf.insert(runOf.end(), size_t(len), 10 + len);
    return writeMask("runs-mask", 53, int(runOf.size()), [&](int x, int y) {
        const int g = (x * 5 + runOf[size_t(y)] * 37) % 256;
        return uint32_t(g << 16 | g << 8 | g);
    });
}

}  // namespace

// The masks a screen is drawn through come out exactly as scaling the A8 mask with cairo does, at
// the scales the app's screen sizes give and at odd ones, up and down: the app's scroll masks
// (their fades top and bottom, black borders), a mask of every grey level and one of runs of equal
// rows of every short length.
TEST(MaskRaster, AScaledMaskIsWhatCairoPaintsFromItsGreyLevels) {
    std::vector<std::string> files = {oddMask(), runsMask()};
    for (const char* m :
         {"assets/mask-320x356@2x.png", "assets/mask-320x481@2x.png", "assets/mask-320x681.png"})
        files.push_back(std::string(FG_RESOURCES_DIR) + "/" + m);
    const double scales[] = {1.0, 1.0125, 1.5, 1.6875, 2.25, 3.375, 7.3, 1.0 / 3, 0.5, 0.8, 0.9999};
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        ImageCache cache("/");
        ImageCache::Entry& e = cache.get(file);
        ASSERT_NE(e.surface, nullptr);
        cairo_surface_t* refA8 = referenceMask(e.surface);
        cairo_surface_t* a8 = cache.maskOf(e);
        ASSERT_NE(a8, nullptr);
        EXPECT_EQ(differing(a8, refA8), 0);
        for (double k : scales) {
            for (double ky : {k, k * 1.1}) {
                SCOPED_TRACE(std::to_string(k) + " x " + std::to_string(ky));
                const ImageCache::Raster* r = cache.rasterOf(e, k, ky);
                ASSERT_NE(r, nullptr);
                cairo_surface_t* ref = referenceRaster(refA8, k, ky);
                ASSERT_EQ(r->width, cairo_image_surface_get_width(ref));
                ASSERT_EQ(r->height, cairo_image_surface_get_height(ref));
                cairo_surface_t* whole = r->whole();
                EXPECT_EQ(differing(whole, ref), 0);
                cairo_surface_destroy(whole);
                // What it shows is where it is not zero.
                PixelRect shown{r->width, r->height, 0, 0};
                for (int y = 0; y < r->height; ++y)
                    for (int x = 0; x < r->width; ++x)
                        if (cairo_image_surface_get_data(ref)[y * cairo_image_surface_get_stride(ref) + x]) {
                            shown.x0 = std::min(shown.x0, x), shown.x1 = std::max(shown.x1, x + 1);
                            shown.y0 = std::min(shown.y0, y), shown.y1 = std::max(shown.y1, y + 1);
                        }
                EXPECT_EQ(std::make_tuple(r->shown.x0, r->shown.y0, r->shown.x1, r->shown.y1),
                          std::make_tuple(shown.x0, shown.y0, shown.x1, shown.y1));
                cairo_surface_destroy(ref);
            }
        }
        cairo_surface_destroy(refA8);
    }
}
