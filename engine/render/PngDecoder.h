#pragma once
#include <cairo.h>

#include <string>

namespace eng {

// A PNG file as a cairo surface with the very pixels cairo's own reader gives (ARGB32,
// premultiplied, for images with alpha; RGB24 for those without), decoded faster: the image
// data is inflated in one pass by libdeflate and unfiltered in place. What this path does not
// take (16-bit or palette images, interlacing, transparency chunks) goes through cairo's reader.
// Null when the file cannot be read, is not a PNG, or claims more than 8192 x 8192 pixels.
cairo_surface_t* decodePng(const std::string& file);

}  // namespace eng
