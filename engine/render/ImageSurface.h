#pragma once
// Private to the renderer.
#include <cairo.h>

namespace eng {

// cairo_image_surface_create(), its pixels from allocatePixels() (on large pages where the system
// has them) and freed with the surface.
cairo_surface_t* createImageSurface(cairo_format_t format, int width, int height);

}  // namespace eng
