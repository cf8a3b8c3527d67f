/*
 * Describes rectangles by plain values that a renderer can read back, with Node supplying the
 * transform and change tracking. The rounded form adds only a radius and shares the size, fill,
 * stroke and bounds.
 */
#pragma once
#include "engine/display/Color.h"
#include "engine/display/Node.h"

namespace eng {

// A filled and optionally stroked rectangle, centred on its origin.
class Rect : public Node {
  public:
    Rect(double width, double height, Color fill = Color::white());

    Size size() const { return {width_, height_}; }
    void setSize(double width, double height);
    const Color& fill() const { return fill_; }
    void setFill(Color c);
    const Color& stroke() const { return stroke_; }
    double strokeWidth() const { return strokeWidth_; }
    // A width of 0 draws no stroke.
    void setStroke(Color c, double width);
    // The stroke width is not counted. A 100 x 40 rectangle gives {-50, -20, 100, 40}, whatever
    // its stroke.
    Bounds localBounds() const override { return {-width_ / 2, -height_ / 2, width_, height_}; }

  protected:
    // Lets a subclass pass its own kind.
    Rect(Kind kind, double width, double height, Color fill);

  private:
    double width_, height_;
    Color fill_;
    Color stroke_ = Color::black();
    double strokeWidth_ = 0;
};

class RoundedRect : public Rect {
  public:
    RoundedRect(double width, double height, double cornerRadius, Color fill = Color::white());
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double r);

  private:
    double cornerRadius_;
};

}  // namespace eng
