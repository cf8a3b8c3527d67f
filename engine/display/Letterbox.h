#pragma once
#include "engine/display/Geometry.h"

namespace eng {

// The fixed content area (320 x 480 points) fitted into a screen of any pixel size: one uniform
// scale, centred. The bands left over belong to the screen; scenes reach them through the screen
// origin, which lies at negative content coordinates when there are bands on the left or top.
class Letterbox {
  public:
    static constexpr double kContentWidth = 320;
    static constexpr double kContentHeight = 480;

    Letterbox() : Letterbox(640, 960) {}
    Letterbox(int pixelWidth, int pixelHeight);

    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    // Pixels per content point; also what picks "@2x" images.
    double scale() const { return scale_; }
    double offsetX() const { return offsetX_; }  // pixels of band on the left
    double offsetY() const { return offsetY_; }  // pixels of band at the top

    Point pixelToContent(Point pixel) const;
    Point contentToPixel(Point content) const;
    // The screen's top-left corner and size in content points, bands included.
    double screenOriginX() const { return -offsetX_ / scale_; }
    double screenOriginY() const { return -offsetY_ / scale_; }
    double screenWidth() const { return pixelWidth_ / scale_; }
    double screenHeight() const { return pixelHeight_ / scale_; }

  private:
    int pixelWidth_, pixelHeight_;
    double scale_, offsetX_, offsetY_;
};

}  // namespace eng
