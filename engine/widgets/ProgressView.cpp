/*
 * Draws a share as a coloured bar over a full-width track.
 */
#include "engine/widgets/ProgressView.h"

#include <algorithm>

#include "engine/widgets/Theme.h"

namespace eng {

namespace {
constexpr double kHeight = 4;
}

ProgressView::ProgressView(double width) : width_(width) {
    add<RoundedRect>(width_, kHeight, kHeight / 2, theme::kTrack);
    bar_ = &add<RoundedRect>(0.01, kHeight, kHeight / 2, theme::kBlue);
    setProgress(0);
}

void ProgressView::setProgress(double p) {
    progress_ = std::clamp(p, 0.0, 1.0);
    // Keeps a sliver of width at zero. At width 200 and share 0.25 the bar is 50 wide and centred
    // at -75, so its left end stays at -100.
    const double w = std::max(width_ * progress_, 0.01);
    bar_->setSize(w, kHeight);
    bar_->setX(-width_ / 2 + w / 2);
}

}  // namespace eng
