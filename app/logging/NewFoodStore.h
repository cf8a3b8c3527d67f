#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "app/core/MealPeriod.h"

namespace fg {

class App;

// The food meals a hand-entered food or a stepped quantity can be logged to: the meal name must
// be one of these four, whatever a caller passes, before it names a table.
std::optional<MealPeriod> foodMealFromName(std::string_view name);

// The diary label of an entry: the name, a blank, the quantity in its shortest form, a blank and
// the measure ("Soup 2 po").
std::string entryLabel(std::string_view name, double quantity, std::string_view measure);

// A food entered by hand and the icon picked for it.
struct NewFoodPick {
    std::string name;
    double quantity = 0;
    std::string unit;
    double FGS = 0;
    std::string icon;
};

// Logs the pick to the meal: a recent item put first, the diary entry (dated on the day of a
// trip to another day while one is on, which ends it; else now) and a row of the user's own
// foods. False when a write failed.
bool storeNewFood(App& app, MealPeriod meal, const NewFoodPick& pick);

// Logs a food with a stepped quantity, dated now: the diary entry, then the recent list, where
// every item of that label moves to the front (in list order) or, when there is none, a new one
// is put first. False when a write failed.
bool storeSteppedEntry(App& app, MealPeriod meal, const std::string& label, double FGS,
                       const std::string& image);

}  // namespace fg
