#include "app/ui/TitleSlide.h"

#include "app/ui/Chrome.h"

namespace fg {

namespace {
constexpr double kTagHalfHeight = 99.0 / 2;
constexpr double kTitleShownDrop = 8;
constexpr double kHiddenLift = 100;
}  // namespace

void slideTitle(App& app, bool shown, int64_t ms) {
    // Hidden means above the screen's own top, which lies above the content's on taller screens.
    const double origin = app.engine.screen().screenOriginY();
    const double tagY = (shown ? 0 : origin - kHiddenLift) + kTagHalfHeight;
    const double titleY = kTitleBarCentreY + (shown ? kTitleShownDrop : origin - kHiddenLift);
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
