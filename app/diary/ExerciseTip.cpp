/*
 * Shows a randomly drawn exercise tip whose check button counts the entry and opens the diary.
 * create seeds the generator if the module has not done so, draws the number and builds the page,
 * keeping the text handles that exit uses to remove them.
 */
#include "app/diary/ExerciseTip.h"

#include "app/core/MealPeriod.h"
#include "app/diary/TipChoice.h"
#include "app/ui/Chrome.h"
#include "app/ui/EntryFlow.h"

namespace fg {

void ExerciseTip::create(const ExerciseTipParams& params) {
    // A name that is no known period leaves the default "exercise" in place.
    if (periodFromName(params.var1)) period_ = params.var1;

    if (!module_.seeded) {
        app_.seedRandom(static_cast<uint64_t>(app_.engine.clock().epochSeconds()));
        module_.seeded = true;
    }
    const int number = exerciseTipNumber([this](int low, int high) { return drawWhole(app_, low, high); });
    const std::string language = app_.settings.text("userDefinedLanguage", app_.language);
    texts_ = buildTipPage(app_, view(), "Exercise tip", 24, tipText(app_, "exerciseTips", number, language),
                          [this] { check(); });
}

void ExerciseTip::enter(const ExerciseTipParams&) {
    showTabBar(app_, false);
    showBackButton(app_, false);
    setTitle(app_, "Exercise tip");
}

void ExerciseTip::exit() {
    if (auto* h = texts_.heading.get()) h->removeSelf();
    if (auto* t = texts_.tip.get()) t->removeSelf();
}

void ExerciseTip::check() {
    // A second tap would otherwise count the same entry twice.
    if (checked_) return;
    checked_ = true;
    app_.playSound(4);
    (void)countStoredEntry(app_, "nExercises", period_);
    // Module state is kept, so the seeded flag survives the removal.
    app_.engine.scenes().removeAll(eng::ModuleState::keep);
    app_.gotoScene("diaryView", eng::SceneEffect::none);
}

}  // namespace fg
