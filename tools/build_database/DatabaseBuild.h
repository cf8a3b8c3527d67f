#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/build_database/FoodTables.h"

namespace fg::tools {

struct BuildInputs {
    std::filesystem::path foodsFolder;                  // data/foods: one *.tsv per category
    std::filesystem::path measureWords;                 // data/food_measures.tsv
    std::filesystem::path iconList;                     // data/food_icons.txt
    std::filesystem::path translations;                 // data/translations.json
    std::optional<std::filesystem::path> foodTips;      // data/tips/foodTips.tsv, when present
    std::optional<std::filesystem::path> exerciseTips;  // data/tips/exerciseTips.tsv, when present
    std::filesystem::path output;                       // mydatabase.sqlite
    FoodLimits limits;
};

struct BuildReport {
    std::vector<std::string> errors;    // any error: nothing was written
    std::vector<std::string> warnings;  // written, but something is missing
    std::vector<FoodTable> foodTables;
};

// Reads and checks every source, then writes the database when no check failed.
BuildReport buildShippedDatabase(const BuildInputs& inputs);

}  // namespace fg::tools
