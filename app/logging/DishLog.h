#pragma once
#include <string>
#include <vector>

#include "app/core/SelectedFood.h"

namespace fg {

class App;

// What a dish is logged as: its label, its points and its icon.
struct DishEntry {
    std::string name;   // the dish name (the own food's name for a dish of several foods)
    std::string label;  // the name with its quantity and measure
    double total = 0;
    std::string image;
};
DishEntry dishEntry(App& app, const std::vector<SelectedFood>& dish, const std::string& oneFood);

// Logs the dish into the meal table `period`: the recent item unless the table already holds
// the label, the entry (dated on the trip's day while one is active, which then ends), and for a
// dish of several foods the own food unless one of that name exists. False, with nothing
// stored, when `period` is not one of the app's meal tables.
bool storeDish(App& app, const std::string& period, const DishEntry& entry, size_t foodCount);

// Empties the dish and its list of lines.
void emptyDish(App& app);

}  // namespace fg
