#include "app/notebook/CurlGeometry.h"

#include <cmath>
#include <numbers>

namespace fg {

CurlLayout curlLayout(double x, double y, double yStart) {
    constexpr double W = kCurlWidth;
    CurlLayout c;
    c.fold = x + (W - x) / 2;
    // atan2(0, 0) is 0, so a finger at the right edge that has not moved gives no angle.
    c.angle = std::atan2(yStart - y, W - c.fold) * 180 / std::numbers::pi;
    const double third = c.angle / 3, sixth = c.angle / 6;
    const double push = 10 * x / W;  // the shadow under the back page lies a little further right

    c.backPage = {W / 2 - c.fold - 2, c.fold, third, -sixth, W / 2 - c.fold, 1, false};
    c.backShadow = {W / 2 - c.fold, c.fold + push, third, -sixth, W / 2 - c.fold - push, 1, false};
    c.curlShadow = {0, c.fold, sixth, 0, 0, kShadowRestScale, false};
    c.basicShadow = {0, c.fold, sixth, 0, 0, kShadowRestScale, false};
    c.topPageMaskRotation = sixth;
    c.topPageMaskX = c.fold - W / 2;

    if (c.fold <= kCurlShowFold) {
        c.backPage.shown = c.backShadow.shown = c.curlShadow.shown = true;
        c.curlShadow.xScale = 1.01 - x / W;
    }
    if (c.fold < kCurlShowFold) {
        c.basicShadow.shown = true;
        c.basicShadow.xScale = 1.01 - x / (3 * W);
    }
    return c;
}

}  // namespace fg
