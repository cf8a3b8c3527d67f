#include "engine/display/Line.h"

namespace eng {

Line::Line(Point from, Point to, double width, Color color)
    : Node(Kind::line),
      origin_(from),
      points_{{0, 0}, {to.x - from.x, to.y - from.y}},
      width_(width),
      color_(color) {
    setPosition(from.x, from.y);
}

void Line::append(Point p) {
    points_.push_back({p.x - origin_.x, p.y - origin_.y});
    changed();
}

void Line::setLineWidth(double w) {
    width_ = w;
    changed();
}

void Line::setColor(Color c) {
    color_ = c;
    changed();
}

Bounds Line::localBounds() const {
    double l = 0, r = 0, t = 0, b = 0;
    for (const Point& p : points_) {
        l = std::min(l, p.x);
        r = std::max(r, p.x);
        t = std::min(t, p.y);
        b = std::max(b, p.y);
    }
    // The stroke's half width on every side, so a straight line still has an area to touch.
    const double h = width_ / 2;
    return {l - h, t - h, r - l + width_, b - t + width_};
}

}  // namespace eng
