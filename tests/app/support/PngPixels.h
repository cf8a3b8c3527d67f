/*
 * Loads a PNG through cairo into a tightly packed array of 32-bit pixels and lets a test compare
 * single pixels with an expected colour. `read` copies the pixels out and frees the surface, and
 * the channel getters and `near` work on that copy alone. Coordinates are not checked, so callers
 * must stay within `width` and `height`.
 */
#pragma once
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace fgtest {

// A saved screen shot read back, pixel by pixel, to check what the screen really drew.
struct PngPixels {
    int width = 0, height = 0;
    std::vector<uint32_t> argb;  // row after row, premultiplied as cairo keeps it

    static PngPixels read(const std::filesystem::path& file) {
        PngPixels out;
        cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
        // Cairo hands back a surface object even when loading fails, so only its status tells; a
        // file that cannot be read gives 0 by 0 and no pixels.
        if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
            cairo_surface_flush(s);
            out.width = cairo_image_surface_get_width(s);
            out.height = cairo_image_surface_get_height(s);
            const int stride = cairo_image_surface_get_stride(s);
            const unsigned char* data = cairo_image_surface_get_data(s);
            out.argb.resize(size_t(out.width) * size_t(out.height));
            for (int y = 0; y < out.height; ++y) {
                // The stride is in bytes and may be longer than the row's pixels, so each row is
                // found through it and the padding is left behind.
                const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
                for (int x = 0; x < out.width; ++x)
                    out.argb[size_t(y) * size_t(out.width) + size_t(x)] = row[x];
            }
        }
        cairo_surface_destroy(s);
        return out;
    }
    // Each pixel is 0xAARRGGBB: for 0xff204060 red is 0x20, green 0x40 and blue 0x60.
    int red(int x, int y) const { return int((at(x, y) >> 16) & 0xff); }
    int green(int x, int y) const { return int((at(x, y) >> 8) & 0xff); }
    int blue(int x, int y) const { return int(at(x, y) & 0xff); }
    // Within `tolerance` of the colour in every channel.
    bool near(int x, int y, int r, int g, int b, int tolerance) const {
        // Both ends count: with a tolerance of 2 around 100, 98 and 102 pass and 103 does not.
        auto close = [tolerance](int a, int c) { return a - c <= tolerance && c - a <= tolerance; };
        return close(red(x, y), r) && close(green(x, y), g) && close(blue(x, y), b);
    }

  private:
    uint32_t at(int x, int y) const { return argb[size_t(y) * size_t(width) + size_t(x)]; }
};

}  // namespace fgtest
