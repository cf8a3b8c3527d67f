#pragma once
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>

namespace eng {

// A PNG file as a cairo surface with the very pixels cairo's own reader gives (ARGB32,
// premultiplied, for images with alpha; RGB24 for those without), decoded faster: the image
// data is inflated in one pass by libdeflate and unfiltered in place. What this path does not
// take (16-bit or palette images, interlacing, transparency chunks) goes through cairo's reader.
// Null when the file cannot be read, is not a PNG, or claims more than 8192 x 8192 pixels.
cairo_surface_t* decodePng(const std::string& file);

// The same pixels a row at a time, for a caller that keeps something else of them (a mask's grey
// levels) and never the image: `begin(width, height)` once, then `row(y, pixels)` for each row
// from the top, the row's pixels valid only during the call. False, with no row given, when the
// fast path does not take the file or `begin` declines; the caller then decodes it whole.
bool decodePngRows(const std::string& file, const std::function<bool(int, int)>& begin,
                   const std::function<void(int, const uint32_t*)>& row);

}  // namespace eng
