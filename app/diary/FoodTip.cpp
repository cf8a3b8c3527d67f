#include "app/diary/FoodTip.h"

#include "app/core/MealPeriod.h"
#include "app/diary/TipChoice.h"
#include "app/diary/TipPage.h"
#include "app/ui/Chrome.h"
#include "app/ui/EntryFlow.h"

namespace fg {

void FoodTip::create(const FoodTipParams& params) {
    // Only a period's own name goes on to the diary's tables.
    if (periodFromName(params.var3)) period_ = params.var3;

    app_.seedRandom(static_cast<uint64_t>(app_.engine.clock().epochSeconds()));
    const int number = foodTipNumber(static_cast<int>(app_.settings.number("nFoods")),
                                     [this](int low, int high) { return drawWhole(app_, low, high); });
    const std::string language = app_.settings.text("userDefinedLanguage", app_.language);
    buildTipPage(app_, view(), "Food tip", 22, tipText(app_, "foodTips", number, language),
                 [this] { check(); });
}

void FoodTip::enter(const FoodTipParams&) {
    showTabBar(app_, false);
    showBackButton(app_, false);
    setTitle(app_, "Food tip");
}

void FoodTip::check() {
    if (checked_) return;
    checked_ = true;
    if (!period_.empty()) {
        finishFoodEntry(app_, period_);
        return;
    }
    // No period came with the screen, so there is no entry to count: just open the diary.
    app_.engine.scenes().removeAll(eng::ModuleState::keep);
    app_.gotoScene("diaryView", eng::SceneEffect::none);
}

}  // namespace fg
