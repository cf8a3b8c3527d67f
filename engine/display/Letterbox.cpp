/*
 * Derives one scale and two band offsets from the pixel size, and both point mappings use them, so
 * each undoes the other.
 */
#include "engine/display/Letterbox.h"

#include <algorithm>

namespace eng {

Letterbox::Letterbox(int pixelWidth, int pixelHeight)
    : pixelWidth_(std::max(1, pixelWidth)), pixelHeight_(std::max(1, pixelHeight)) {
    // 640 x 1136 pixels give min(2, 2.37) = 2, leaving offsets of 0 and 88.
    scale_ = std::min(pixelWidth_ / kContentWidth, pixelHeight_ / kContentHeight);
    offsetX_ = (pixelWidth_ - kContentWidth * scale_) / 2;
    offsetY_ = (pixelHeight_ - kContentHeight * scale_) / 2;
}

Point Letterbox::pixelToContent(Point pixel) const {
    return {(pixel.x - offsetX_) / scale_, (pixel.y - offsetY_) / scale_};
}

Point Letterbox::contentToPixel(Point content) const {
    return {content.x * scale_ + offsetX_, content.y * scale_ + offsetY_};
}

}  // namespace eng
