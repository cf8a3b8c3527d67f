/*
 * Supplies what the chooser's steps share: the two-line ribbon, entering and leaving, text fitting
 * and the grid of label tiles. A step calls `buildRibbon` first and keeps the handles it returns;
 * `enterChooserStep` uses them to slide the ribbon in, and until then it waits at its start
 * position. `exitChooserStep` ends the slide and parks the title parts.
 */
#include "app/logging/ChooserStep.h"

#include <algorithm>

#include "app/ui/Chrome.h"
#include "app/ui/Patterns.h"

namespace fg {

namespace {
constexpr double kRibbonStartX = 400, kRibbonX = 215, kLinesX = 230;
constexpr double kRibbonY = 36, kLine1Y = 25, kLine2Y = 47;
constexpr double kRibbonLineWidth = 170;  // centred at x 230, so it ends inside the screen
constexpr int64_t kRibbonSlideMs = 300;

constexpr double kTileWidth = 85, kTileHeight = 45, kTileLabelWidth = 80, kTileLabelHeight = 40;

// One line of the ribbon: the font shrinks so a long label stays on the ribbon.
void fitRibbonLine(eng::Text& line) {
    fitLine(line, kRibbonLineWidth, 18, 10);
}

}  // namespace

// The full size is set again on each call, so a line can be refitted after its text changes, as
// `setRibbonLine` does.
void fitLine(eng::Text& line, double width, double size, double minSize) {
    line.setFont(line.style().font, size);
    line.setMinSize(minSize);
    line.setMaxWidth(width);
}

StepRibbon buildRibbon(App& app, eng::Group& view, const std::string& image, const std::string& line1,
                       const std::string& line2) {
    (void)app;
    eng::Image& ribbon = view.add<eng::Image>(image, 240, 75);
    ribbon.setPosition(kRibbonStartX, kRibbonY);
    eng::Text& l1 = view.add<eng::Text>(line1, "Bariol", 18, eng::Color::white());
    // The lines start 15 points right of the ribbon, at 415, the same offset they have at the end
    // (230 against 215). All three then travel 185 points in the same time and stay aligned.
    l1.setPosition(kRibbonStartX + (kLinesX - kRibbonX), kLine1Y);
    eng::Text& l2 = view.add<eng::Text>(line2, "Bariol", 18, eng::Color::white());
    l2.setPosition(kRibbonStartX + (kLinesX - kRibbonX), kLine2Y);
    fitRibbonLine(l1);
    fitRibbonLine(l2);
    return {eng::handleOf(ribbon), eng::handleOf(l1), eng::handleOf(l2)};
}

void setRibbonLine(eng::Text& line, const std::string& text) {
    line.setText(text);
    fitRibbonLine(line);
}

void enterChooserStep(App& app, const StepRibbon& r) {
    showTabBar(app, false);
    showBackButton(app, true);
    const eng::TransitionSpec slide{.time = kRibbonSlideMs, .easing = eng::Easing::inOutQuad};
    // Each handle is tested on its own, so a part that no longer exists is skipped and the others
    // still slide.
    if (auto* ribbon = r.ribbon.get()) {
        auto s = slide;
        s.x = kRibbonX;
        app.stashedTransition(*ribbon, s);
    }
    for (const auto& line : {r.line1, r.line2}) {
        if (auto* l = line.get()) {
            auto s = slide;
            s.x = kLinesX;
            app.stashedTransition(*l, s);
        }
    }
}

void exitChooserStep(App& app) {
    // Tag and title are set to their parked heights directly, not by a transition, since the call
    // below cancels the app's transitions, not just the ribbon's.
    if (auto* tag = app.chrome.tag.get()) tag->setY(parkedTagY(app, kHiddenLift));
    if (auto* title = app.chrome.titleText.get()) title->setY(parkedTitleY(app, kHiddenLift));
    app.cancelAllTransitions();
}

void fitToBox(eng::Text& text, double width, double height, double minSize) {
    text.setMinSize(minSize);
    // This first box gives the text its full room; the fitted height read in the next step depends
    // on it. In a box 40 high, a text that comes out 18 high ends with a box of 18, and one still
    // taller than 40 at the smallest size is held at 40.
    text.setBox(width, height);
    // Then as high as what it became, so that a text placed by its centre stays centred.
    text.setBox(width, std::min(height, text.fitting().extent.height));
}

void labelTiles(App& app, eng::Group& view, const std::vector<std::string>& labels, int sound,
                std::function<void(const std::string&)> onPick) {
    for (size_t i = 0; i < labels.size(); ++i) {
        // Three tiles to a row, filled left to right: index 4 is column 1, row 1, so x 140 and y
        // 180. Columns are 90 apart and tiles 85 wide, which leaves a gap of 5. Twelve labels fill
        // four rows, the last at y 280.
        const double x = 50 + 90 * double(i % 3);
        const double y = 130 + 50 * double(i / 3);
        // The button's handler runs long after this call returns, so it captures its own copies of
        // the label and of `onPick`; a reference into `labels` could dangle by then.
        const std::string label = labels[i];
        iconButton(app, view, x, y,
                   {.image = "assets/blankBtnVerde.png",
                    .pressedImage = "assets/blankBtnVerdeDown.png",
                    .width = kTileWidth,
                    .height = kTileHeight,
                    .box = boxes::tile,
                    .sound = sound,
                    .onRelease = [onPick, label] { onPick(label); }});
        // As high as its wrapped lines, so it sits centred on the tile.
        eng::Text& t = view.add<eng::Text>(label, "Bariol", 16, kTileLabelWidth, 0, eng::TextAlign::centre,
                                           eng::Color::black());
        t.setPosition(x, y);
        fitToBox(t, kTileLabelWidth, kTileLabelHeight);
    }
}

}  // namespace fg
