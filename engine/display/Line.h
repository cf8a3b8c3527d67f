#pragma once
#include <vector>

#include "engine/display/Color.h"
#include "engine/display/Node.h"

namespace eng {

// A polyline. Its origin (and so its default reference point) is its first point: x and y place
// that point, and the others keep their offsets from it.
class Line : public Node {
  public:
    Line(Point from, Point to, double width = 1, Color color = Color::black());

    // Points relative to the first one, which is (0, 0).
    const std::vector<Point>& points() const { return points_; }
    // Appends a point given in the same frame as the first two (the parent's, at creation).
    void append(Point p);
    double lineWidth() const { return width_; }
    void setLineWidth(double w);
    const Color& color() const { return color_; }
    void setColor(Color c);
    Bounds localBounds() const override;

  private:
    Point origin_;  // the first point as given, so later points can be given in the same frame
    std::vector<Point> points_;
    double width_;
    Color color_;
};

}  // namespace eng
