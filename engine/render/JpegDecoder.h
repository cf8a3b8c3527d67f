#pragma once
#include <cairo.h>

#include <string>

namespace eng {

// A JPEG file as an opaque ARGB32 cairo surface, decoded by libjpeg straight into cairo's byte
// order; null when the file cannot be read or is not a JPEG.
cairo_surface_t* decodeJpeg(const std::string& file);

}  // namespace eng
