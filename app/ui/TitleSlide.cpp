#include "app/ui/TitleSlide.h"

#include "app/ui/Chrome.h"

namespace fg {

namespace {
constexpr double kTagHalfHeight = 99.0 / 2;
constexpr double kTitleShownDrop = 8;
constexpr double kHiddenLift = 100;
}  // namespace

double tagRestY(bool shown) {
    return (shown ? 0 : -kHiddenLift) + kTagHalfHeight;
}

double titleRestY(bool shown) {
    return kTitleBarCentreY + (shown ? kTitleShownDrop : -kHiddenLift);
}

void slideTitle(App& app, bool shown, int64_t ms) {
    const double tagY = tagRestY(shown);
    const double titleY = titleRestY(shown);
    // Remembered for whoever moves them meanwhile (the unlock banner) and must put them back.
    app.chrome.titleShown = shown;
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
