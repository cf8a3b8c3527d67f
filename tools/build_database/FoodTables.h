#pragma once
#include <string>
#include <vector>

#include "app/core/Translations.h"
#include "tools/build_database/FoodSource.h"
#include "tools/build_database/MeasureWords.h"

namespace fg::tools {

// One row of a shipped food table, in the table's column order after `id`.
struct FoodRow {
    std::string name;
    std::string foodType;
    std::string image;
    int nMeasure = 0;
    std::string measure;
    std::string quantity;
    double fgs = 0;
};

struct FoodTable {
    std::string name;      // foodsEn ... foodsPt
    std::string language;  // en ... pt
    std::vector<FoodRow> rows;
};

// How full the shipped tables must be. The build uses the defaults; tests on small fixtures lower them.
struct FoodLimits {
    size_t minPerSubcategory = 12;
    size_t minPerTable = 500;
    // Foods of the table's own country: rows named in its language only.
    size_t minLocalPerTable = 40;
};

// Turns the source rows into the six tables (in kLanguages order) and checks them: the
// subcategory texts of every language, each row's measure and quantity columns, duplicates of
// (table, subcategory, name) and the limits, the country's own foods among them. Every problem found is
// appended to `errors`.
std::vector<FoodTable> buildFoodTables(const std::vector<SourceFood>& foods, const MeasureWords& words,
                                       const Translations& translations, const FoodLimits& limits,
                                       std::vector<std::string>& errors);

}  // namespace fg::tools
