#include "app/ui/TitleSlide.h"

#include "app/ui/Chrome.h"

namespace fg {

namespace {
constexpr double kTagHalfHeight = 99.0 / 2;
constexpr double kTitleShownDrop = 8;
constexpr double kHiddenLift = 100;
}  // namespace

void slideTitle(App& app, bool shown, int64_t ms) {
    const double tagY = (shown ? 0 : -kHiddenLift) + kTagHalfHeight;
    const double titleY = kTitleBarCentreY + (shown ? kTitleShownDrop : -kHiddenLift);
    auto place = [&](eng::Node* n, double y) {
        if (!n) return;
        if (ms <= 0)
            n->setY(y);
        else
            app.stashedTransition(*n, {.time = ms, .easing = eng::Easing::inOutQuad, .y = y});
    };
    if (shown)
        if (auto* t = app.chrome.titleText.get()) t->toFront();
    place(app.chrome.tag.get(), tagY);
    place(app.chrome.titleText.get(), titleY);
}

}  // namespace fg
