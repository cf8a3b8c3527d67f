#pragma once
// Pictures the emoji font lacks, or draws too faintly to read at icon size: a plain bottle, a bottle of
// oil, a milk carton, a rhythmic gymnast, two synchronised swimmers. Drawn in its manner (flat fills, a
// lighter highlight, limbs as round-ended strokes in its default skin); the image list names them in
// an emoji list with a leading '@', as "@bottle".
#include <cairo.h>

#include <string>

namespace media {

bool isDrawingName(const std::string& name);

// Draws the named picture so that it fills a square of `size` points centred at (cx, cy), as
// drawEmoji does for a glyph. Throws std::runtime_error for a name with no drawing.
void drawDrawing(cairo_t* cr, const std::string& name, double cx, double cy, double size);

}  // namespace media
