#pragma once
#include <string>

namespace fg {

// One element of a dish: one pass through the food chooser. Kept in the scene state while the
// dish is built and read by the dish arithmetic.
struct SelectedFood {
    std::string chosenFood;   // the food's name
    std::string cookingType;  // the cooking label in the language of the moment, or empty
    double quantityChosen = 0;
    std::string measureChosen;
    std::string measureDB;
    double quantityDB = 1;  // the reference quantity of the measure
    double FGSDB = 0;       // the points of the reference quantity
    std::string imageDB;
};

}  // namespace fg
