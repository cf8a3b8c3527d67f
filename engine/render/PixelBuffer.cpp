/*
 * Keeps a picture as premultiplied 32-bit ARGB words, its rows packed without padding, so rows can
 * be compared as plain memory and cairo can write the same memory out as a PNG.
 */
#include "engine/render/PixelBuffer.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace eng {

PixelBuffer::PixelBuffer(int width, int height) {
    resize(width, height);
}

void PixelBuffer::resize(int width, int height) {
    // A zero or negative size becomes 1, so there is at least one pixel.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    // Clears every pixel to transparent, even when the size stays the same.
    pixels_.assign(size_t(width_) * size_t(height_), 0);
}

PixelBuffer::RowSpan PixelBuffer::rowsChangedSince(const PixelBuffer& before) const {
    if (before.width_ != width_ || before.height_ != height_) return {0, height_};
    const size_t row = size_t(width_) * sizeof(uint32_t);
    auto same = [&](int y) {
        const size_t at = size_t(y) * size_t(width_);
        return std::memcmp(pixels_.data() + at, before.pixels_.data() + at, row) == 0;
    };
    // Trims equal rows from both ends; with 4 rows of which 1 and 3 differ, the span is {1, 4},
    // unchanged row 2 included.
    int first = 0, last = height_;
    while (first < last && same(first)) ++first;
    while (last > first && same(last - 1)) --last;
    if (first == last) return {};
    return {first, last};
}

Color PixelBuffer::colorAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    const uint32_t p = pixels_[size_t(y) * size_t(width_) + size_t(x)];
    const double a = ((p >> 24) & 0xff) / 255.0;
    if (a == 0) return Color::clear();
    // Undoes the premultiplication: alpha 128 with red 64 gives red 0.5.
    return {((p >> 16) & 0xff) / 255.0 / a, ((p >> 8) & 0xff) / 255.0 / a, (p & 0xff) / 255.0 / a, a};
}

bool PixelBuffer::savePng(const std::string& path) const {
    // The surface borrows pixels_, so destroying it leaves them in place.
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels_.data())), CAIRO_FORMAT_ARGB32, width_,
        height_, stride());
    const cairo_status_t st = cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), cairo_status_to_string(st));
        return false;
    }
    return true;
}

}  // namespace eng
