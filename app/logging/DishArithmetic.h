#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "app/core/SelectedFood.h"

namespace fg {

class Translations;

inline constexpr double kFriedFactor = 1.6;
inline constexpr double kBatteredFactor = 1.8;
inline constexpr double kCannedFactor = 1.3;

// The cooking label compared with the texts of "Fried", "Battered" and "Canned" in the current
// language; any other label, the empty one included, gives 1.
double cookingFactor(std::string_view cookingLabel, const Translations& t, std::string_view language);

// quantity x FGS / reference x cooking factor, not rounded. A reference of 0 or less counts as 1.
double elementFgs(const SelectedFood& e, const Translations& t, std::string_view language);
// The sum of the elements, rounded once at the end to the nearest half point.
double dishTotal(const std::vector<SelectedFood>& dish, const Translations& t, std::string_view language);

// The name of a one-food entry: the subcategory label in front of the food's name unless the
// subcategory is one of those left out; then a blank and the cooking label (which may be empty).
std::string oneFoodName(std::string_view subcategory, std::string_view food, std::string_view cooking,
                        const Translations& t, std::string_view language);

// The byte length each food name is cut to in a dish of `count` foods (14, 9, then 7).
size_t dishNameCut(size_t count);
// One element: `oneFood`; several: the food names cut without splitting a character, joined by "+".
std::string dishName(const std::vector<SelectedFood>& dish, std::string_view oneFood);

struct EntryQuantity {
    std::string quantity;
    std::string measure;
};
// One element: its quantity in the shortest form and its measure; several: "1" and the text of "se".
EntryQuantity entryQuantity(const std::vector<SelectedFood>& dish, const Translations& t,
                            std::string_view language);
// The dish name, a blank, the quantity, a blank, the measure.
std::string entryLabel(std::string_view name, const EntryQuantity& q);
// The line of one element in the dish list.
std::string elementLine(std::string_view subcategory, const SelectedFood& e);

struct DishFigures {
    double share = 0;  // the dish as a percentage of the budget
    double left = 0;   // what is left of the day before the dish
    double after = 0;  // and after it
};
// `usedToday` is the day's meals less its exercise. Guarded against a budget of 0.
DishFigures dishFigures(double total, double usedToday, double budget);
// "Total 10%  Change75% -> 65%" with the keys' texts.
std::string dishFiguresText(const DishFigures& f, const Translations& t, std::string_view language);

}  // namespace fg
