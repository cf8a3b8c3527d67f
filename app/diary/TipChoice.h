#pragma once
#include <functional>
#include <string_view>

namespace fg {

inline constexpr int kFoodTipsShown = 199;
inline constexpr int kExerciseTipsShown = 200;

// A whole number from `low` to `high`, both included, from the app's one random generator.
using RandomDraw = std::function<int(int low, int high)>;

// The food tip follows the count: `nFoods` (before this entry is counted) + 1 up to 199, then
// a random one from 1 to 199.
int foodTipNumber(int nFoods, const RandomDraw& draw);
// The exercise tip: a random one from 1 to 200.
int exerciseTipNumber(const RandomDraw& draw);

enum class TipColumn { english, spanish, french, italian, german, portuguese };
// The column of `userDefinedLanguage`; English for any other value.
TipColumn tipColumn(std::string_view language);

}  // namespace fg
