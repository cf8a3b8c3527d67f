/*
 * Decides which tip is shown and which language column it is read from; the random source is
 * passed in as a function.
 */
#include "app/diary/TipChoice.h"

namespace fg {

int foodTipNumber(int nFoods, const RandomDraw& draw) {
    int next = nFoods + 1;
    // A count of 0 gives tip 1 and 198 gives tip 199; 199 gives 200, which is out of range, so a
    // tip is drawn.
    if (next >= 1 && next <= kFoodTipsShown) return next;
    return draw(1, kFoodTipsShown);
}

int exerciseTipNumber(const RandomDraw& draw) {
    return draw(1, kExerciseTipsShown);
}

TipColumn tipColumn(std::string_view language) {
    if (language == "es") return TipColumn::spanish;
    if (language == "fr") return TipColumn::french;
    if (language == "it") return TipColumn::italian;
    if (language == "de") return TipColumn::german;
    if (language == "pt") return TipColumn::portuguese;
    return TipColumn::english;
}

}  // namespace fg
