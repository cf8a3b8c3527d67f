#include "app/logging/BEnterNewFood.h"

#include "app/logging/NewFoodStore.h"
#include "app/ui/Chrome.h"
#include "app/ui/EntryFlow.h"
#include "app/ui/EntryStore.h"
#include "app/ui/Patterns.h"

namespace fg {

namespace {

constexpr double kColumns[] = {0.17, 0.39, 0.61, 0.83};
constexpr double kRows[] = {0.25, 0.38, 0.51, 0.64, 0.77, 0.90};
constexpr double kTitleWidth = 220, kTitleMaxHeight = 46, kTitleSize = 20, kTitleMinSize = 12;

}  // namespace

void BEnterNewFood::create(const BEnterNewFoodParams& params) {
    name_ = params.var1;
    quantity_ = params.var2;
    unit_ = params.var3;
    fgs_ = params.var4;

    eng::Group& v = view();
    const eng::Letterbox& screen = app_.engine.screen();
    const double left = screen.screenOriginX(), top = screen.screenOriginY();
    v.add<eng::Rect>(screen.screenWidth(), 150 - top, eng::Color::white())
        .setPosition(left + screen.screenWidth() / 2, top + (150 - top) / 2);
    // Between the back button and the first row of icons.
    v.add<eng::Image>("assets/FGSBack.png", 260, 50).setPosition(175, 67);
    auto& title = v.add<eng::EmbossedText>(app_.tr("Select an icon for ") + name_, "Bariol-Bold", kTitleSize,
                                           kTitleWidth, 0, eng::TextAlign::centre, eng::Color::white());
    // A long name would spill off the plate: the title gets smaller until it fits.
    for (double size = kTitleSize; size > kTitleMinSize && title.measured().height > kTitleMaxHeight; --size)
        title.setFont("Bariol-Bold", size - 1);
    title.setPosition(175, 67);

    for (size_t i = 0; i < 24; ++i) {
        const std::string base = std::string("assets/icons/food/") + kIcons[i];
        IconButtonOptions o;
        o.image = base + ".png";
        o.pressedImage = base + "On.png";
        o.width = 55;
        o.height = 55;
        o.box = boxes::wide;
        o.sound = 6;
        o.soundOnPress = true;
        o.onRelease = [this, icon = o.image] { pick(icon); };
        // At shares of the stage, as the exercise picker: shares of a taller screen would bring
        // the first row up under the plate, which keeps its place on the stage.
        iconButton(app_, v, kColumns[i % 4] * eng::Letterbox::kContentWidth,
                   kRows[i / 4] * eng::Letterbox::kContentHeight, o);
    }
}

void BEnterNewFood::enter(const BEnterNewFoodParams&) {
    showTabBar(app_, false);
    setTitle(app_, "Select an icon");
}

void BEnterNewFood::pick(const std::string& icon) {
    if (picked_) return;
    // Only the four food meals can take the entry; anything else in the scene state names no table.
    const std::optional<MealPeriod> meal = foodMealFromName(app_.sceneState.lastMealTime.value_or(""));
    if (!meal) return;
    picked_ = true;
    if (!storeNewFood(app_, *meal, {name_, quantity_, unit_, fgs_, icon})) {
        // Nothing was kept or counted: the person is told and may pick again.
        picked_ = false;
        tellEntryNotSaved(app_);
        return;
    }
    routeAfterEntry(app_, std::string(periodName(*meal)), false);
}

}  // namespace fg
