/*
 * Lays out a grid of category tiles, each with an icon and a hidden name at the same spot, and
 * opens the next chooser step when one is tapped. create fills icons_ and labels_, and
 * setLabelView later shows one set while hiding the other. pick chooses the next scene and lets a
 * single tap through.
 */
#include "app/logging/V1Elements.h"

#include "app/logging/ChooserLists.h"
#include "app/logging/V2TypeFood.h"
#include "app/logging/V3ConcreteFood.h"
#include "app/ui/Chrome.h"
#include "app/ui/Patterns.h"
#include "engine/display/Rect.h"

namespace fg {

namespace {
constexpr double kColumns[] = {60, 160, 260};
constexpr double kRows[] = {130, 230, 330, 430};
constexpr int kHintChanceAbove = 85;
}  // namespace

void V1Elements::create(const eng::SceneParams&) {
    // Set before the ribbon is built, which dereferences lastMealTime for its second line.
    if (!app_.sceneState.lastMealTime) app_.sceneState.lastMealTime = "breakfast";
    eng::Group& v = view();
    for (int i = 0; i < kCategoryCount; ++i) {
        const Category& c = kCategories[i];
        // The tiles fill row by row: i = 7 falls in column 7 % 3 = 1 and row 7 / 3 = 2, so x = 160
        // and y = 330. The two tables hold twelve places, which bounds kCategoryCount.
        const double x = kColumns[i % 3], y = kRows[i / 3];
        iconButton(app_, v, x, y,
                   {.image = c.ownFoods ? "assets/blankGreenBtn.png" : "assets/blankBtn.png",
                    .pressedImage = c.ownFoods ? "assets/blankGreenBtnDown.png" : "assets/blankBtnDown.png",
                    .width = 90,
                    .height = 90,
                    .box = boxes::tile,
                    .sound = 1,
                    .onRelease = [this, i] { pick(i); }});
        eng::Image& icon = v.add<eng::Image>(c.icon, 50, 50);
        icon.setPosition(x, c.ownFoods ? y - 1 : y);
        icons_.push_back(eng::handleOf(icon));
        eng::Text& label = v.add<eng::Text>(app_.tr(c.viewKey), "Bariol", 14, 84, 0, eng::TextAlign::centre,
                                            eng::Color::black());
        label.setPosition(x, y);
        fitToBox(label, 84, 84);
        // Hidden from the start to agree with labelView_, which begins as false.
        label.setVisible(false);
        labels_.push_back(eng::handleOf(label));
    }
    ribbon_ = buildRibbon(app_, v, "assets/ribbonLila.png", app_.tr("Choose your"),
                          app_.tr(*app_.sceneState.lastMealTime));
    // Over the ribbon, beside the back button: swaps icons and names.
    eng::Rect& swap = v.add<eng::Rect>(150, 60, eng::Color::clear());
    swap.setPosition(150 + 75, kTitleBarCentreY - 25 + 30);
    swap.setTapListener([this](const eng::TapEvent&) {
        setLabelView(!labelView_);
        return true;
    });
}

void V1Elements::enter(const eng::SceneParams&) {
    enterChooserStep(app_, ribbon_);
    showHint();
}

void V1Elements::exit() {
    exitChooserStep(app_);
}

void V1Elements::showHint() {
    bool show = false;
    // Without the key the hint is certain, and it is marked as shown at once; on later visits it
    // appears only when chance() gives more than 85.
    if (!app_.settingsBox.has("dedoSeleccionar")) {
        show = true;
        markHintShown(app_, "dedoSeleccionar");
    } else {
        show = app_.chance() > kHintChanceAbove;
    }
    if (!show) return;
    auto hint = hintBubble(app_, view(),
                           {.bubble = "assets/bocadilloVerde.png",
                            .bubbleWidth = 250,
                            .bubbleHeight = 200,
                            .x = 125,
                            .y = 330,
                            .textKey = "Tap to swap images",
                            .fontSize = 18,
                            .textWidth = 180,
                            .displayMs = 3000});
    if (eng::Group* g = hint.get()) {
        // The finger beside the ribbon, in the bubble's frame so it fades with it.
        eng::Image& finger = g->add<eng::Image>("assets/dedo.png", 178, 239);
        finger.setPosition(130, -140);
    }
}

void V1Elements::setLabelView(bool on) {
    labelView_ = on;
    for (auto& h : icons_)
        if (auto* i = h.get()) i->setVisible(!on);
    for (auto& h : labels_)
        if (auto* l = h.get()) l->setVisible(on);
}

void V1Elements::pick(int category) {
    // Nothing resets picked_, so one scene object starts at most one scene change, however often
    // the tiles are tapped.
    if (picked_) return;
    picked_ = true;
    const Category& c = kCategories[category];
    // A category with ownFoods skips the subcategory step. Both routes hand on the translated key,
    // not the viewKey drawn on the tile.
    if (c.ownFoods)
        app_.gotoScene(kV3ConcreteFood, eng::SceneEffect::slideLeft, kStepSlideMs, {.var1 = app_.tr(c.key)});
    else
        app_.gotoScene(kV2TypeFood, eng::SceneEffect::slideLeft, kStepSlideMs, {.var1 = app_.tr(c.key)});
}

}  // namespace fg
