/*
 * Works out the heights at which the chrome's tag and title text rest, shown or hidden, and moves
 * both there; the unlock banner measures its own moves from the same two rest functions.
 */
#include "app/ui/TitleSlide.h"

#include "app/ui/Chrome.h"

namespace fg {

namespace {
constexpr double kTitleShownDrop = 8;
}  // namespace

double tagRestY(const App& app, bool shown) {
    return shown ? kTagHalfHeight : parkedTagY(app, kHiddenLift);
}

double titleRestY(const App& app, bool shown) {
    return shown ? kTitleBarCentreY + kTitleShownDrop : parkedTitleY(app, kHiddenLift);
}

void slideTitle(App& app, bool shown, int64_t ms) {
    const double tagY = tagRestY(app, shown);
    const double titleY = titleRestY(app, shown);
    // Remembered for whoever moves them meanwhile (the unlock banner) and must put them back.
    app.chrome.titleShown = shown;
    // A null node is passed over, so either one may be absent; zero or negative `ms` sets y at
    // once, with no transition.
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
