#include "engine/render/PixelMemory.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/ImageSurface.h"
#include "engine/render/PixelBuffer.h"

namespace eng {
namespace {

// Small buffers and those past the size that gets large pages start clear, keep what is drawn
// into every byte and are let go with their surface (the sanitizer run sees a leak or a double
// free); an impossible size gives cairo's own error surface, as cairo_image_surface_create does.
TEST(PixelMemory, SurfacesOfEverySizeStartClearAndHoldWhatIsDrawn) {
    for (auto [format, w, h] :
         {std::tuple{CAIRO_FORMAT_ARGB32, 7, 3}, std::tuple{CAIRO_FORMAT_ARGB32, 1080, 1920},
          std::tuple{CAIRO_FORMAT_RGB24, 1024, 512}, std::tuple{CAIRO_FORMAT_A8, 3000, 1000}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        cairo_surface_t* s = createImageSurface(format, w, h);
        ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
        EXPECT_EQ(cairo_image_surface_get_width(s), w);
        EXPECT_EQ(cairo_image_surface_get_height(s), h);
        EXPECT_EQ(cairo_image_surface_get_stride(s), cairo_format_stride_for_width(format, w));
        const size_t bytes = size_t(cairo_image_surface_get_stride(s)) * size_t(h);
        const unsigned char* data = cairo_image_surface_get_data(s);
        size_t set = 0;
        for (size_t i = 0; i < bytes; ++i) set += data[i] != 0;
        EXPECT_EQ(set, 0u);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(s);
        // Every byte of every pixel is written, but RGB24's undefined top one.
        size_t clear = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < (format == CAIRO_FORMAT_A8 ? w : 4 * w); ++x)
                if (format != CAIRO_FORMAT_RGB24 || x % 4 != 3)
                    clear += data[size_t(y) * size_t(cairo_image_surface_get_stride(s)) + size_t(x)] == 0;
        EXPECT_EQ(clear, 0u);
        cairo_surface_destroy(s);
    }
    cairo_surface_t* none = createImageSurface(CAIRO_FORMAT_ARGB32, -1, 5);
    EXPECT_NE(cairo_surface_status(none), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(none);
}

// A frame of either kind of memory starts clear and is as large as asked, also after a resize
// across the large-page size.
TEST(PixelMemory, AFrameStartsClearAtEverySize) {
    PixelBuffer frame(8, 8);
    for (auto [w, h] : {std::pair{8, 8}, {1080, 1920}, {640, 960}, {1080, 1920}}) {
        frame.resize(w, h);
        frame.data()[size_t(w) * size_t(h) - 1] = 0xffffffffu;  // the last pixel is there to write
        frame.resize(w, h);
        size_t set = 0;
        for (size_t i = 0; i < size_t(w) * size_t(h); ++i) set += frame.data()[i] != 0;
        EXPECT_EQ(set, 0u) << w << "x" << h;
    }
}

}  // namespace
}  // namespace eng
