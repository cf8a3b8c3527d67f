/*
 * Stores size, colours, stroke and corner radius as given, and reports each later change through
 * changed(), since it alters the object's own drawing and not just its place in the parent.
 */
#include "engine/display/Rect.h"

namespace eng {

Rect::Rect(Kind kind, double width, double height, Color fill)
    : Node(kind), width_(width), height_(height), fill_(fill) {}

Rect::Rect(double width, double height, Color fill) : Rect(Kind::rect, width, height, fill) {}

void Rect::setSize(double width, double height) {
    width_ = width;
    height_ = height;
    changed();
}

void Rect::setFill(Color c) {
    fill_ = c;
    changed();
}

void Rect::setStroke(Color c, double width) {
    stroke_ = c;
    strokeWidth_ = width;
    changed();
}

// The kind must be passed at construction, as Node offers no setter for it.
RoundedRect::RoundedRect(double width, double height, double cornerRadius, Color fill)
    : Rect(Kind::roundedRect, width, height, fill), cornerRadius_(cornerRadius) {}

void RoundedRect::setCornerRadius(double r) {
    cornerRadius_ = r;
    changed();
}

}  // namespace eng
