#include "app/more/MoreLook.h"

#include "app/core/Chrome.h"

namespace fg {

namespace {
constexpr double kTagHalfHeight = 99.0 / 2;
constexpr double kTitleShownDrop = 8;
constexpr double kHiddenLift = 100;
constexpr double kFitStep = 1;
}  // namespace

void fitOneLine(eng::Text& text, double width, double floor) {
    double size = text.style().size;
    while (size > floor && text.measured().width > width) {
        size -= kFitStep;
        text.setFont(text.style().font, size);
    }
}

void slideChromeTitle(App& app, bool shown, int64_t ms) {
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

void tellNotSaved(App& app) {
    app.services.alerts->show({"ForkGauge", app.tr("The change could not be saved."), {"OK"}}, nullptr);
}

MoreLinks moreLinks(const App&) {
    return {"com.forkgauge.app", "support@forkgauge.app", "https://forkgauge.app/",
            "https://twitter.com/ForkGauge", "https://www.facebook.com/ForkGauge"};
}

}  // namespace fg
