#pragma once

namespace fg {

// The page curl's sizes in content points: the width and height the fold is measured against.
inline constexpr double kCurlWidth = 320, kCurlHeight = 480;
// The curl images show once the fold has come this far in (fixed, it does not follow the width).
inline constexpr double kCurlShowFold = 290;
// A hidden shadow strip keeps a sliver of width, so turning it on never starts from nothing.
inline constexpr double kShadowRestScale = 0.01;

// Where one curl image goes for a finger position. The anchor is its reference point as an offset
// from its centre (the shadow strips keep theirs at an edge, so theirs reads 0); the mask values
// are in the image's own frame.
struct CurlImagePlacement {
    double anchorX = 0;
    double x = 0;
    double rotation = 0;
    double maskRotation = 0;
    double maskX = 0;
    double xScale = 1;
    bool shown = false;
};

struct CurlLayout {
    double fold = 0;
    double angle = 0;  // degrees; positive when the finger has moved up
    CurlImagePlacement backPage, backShadow, curlShadow, basicShadow;
    // The page on top is cut along the fold: its mask mirrors the back page's.
    double topPageMaskRotation = 0;
    double topPageMaskX = 0;
};

// The curl for a finger at x (the finger's x less 15 during a drag), y, whose touch began at
// height yStart. The fold lies midway between x and the right edge; the back of the page turns
// by a third of the angle, the shadows along the fold and the masks' edges by a sixth.
CurlLayout curlLayout(double x, double y, double yStart);

}  // namespace fg
