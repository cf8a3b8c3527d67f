#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/display/Color.h"
#include "engine/render/PixelMemory.h"

namespace eng {

// A drawn frame: 32-bit pixels, premultiplied alpha, 0xAARRGGBB in native byte order (what both
// cairo and an SDL ARGB8888 texture expect).
class PixelBuffer {
  public:
    PixelBuffer(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    int stride() const { return width_ * 4; }
    uint32_t* data() { return pixels_.data(); }
    const uint32_t* data() const { return pixels_.data(); }
    // Resizes, keeping nothing of the old contents.
    void resize(int width, int height);

    // The colour at a pixel, alpha undone; black transparent outside.
    Color colorAt(int x, int y) const;
    // Writes the frame as a PNG; false (with the reason on stderr) when it cannot.
    bool savePng(const std::string& path) const;

    // The band of rows [first, last) where this frame differs from `before`; empty (first ==
    // last) when they are the same, all rows when their sizes differ.
    struct RowSpan {
        int first = 0, last = 0;
        bool empty() const { return first >= last; }
    };
    RowSpan rowsChangedSince(const PixelBuffer& before) const;

  private:
    int width_, height_;
    std::vector<uint32_t, PixelAllocator<uint32_t>> pixels_;
};

}  // namespace eng
