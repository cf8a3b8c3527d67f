#pragma once
// Writes a drawn surface to disk: PNG through cairo, JPEG (for the ".jpg" names) through gdk-pixbuf.
#include <cairo.h>

#include <string>

namespace media {

// Throws std::runtime_error when the file cannot be written.
void writeImage(cairo_surface_t* surface, const std::string& file);

}  // namespace media
