#pragma once
#include <cstdint>
#include <string>

namespace fg {

// A row of a meal table. `FGS` and `introDate` are stored as decimal text and read back as
// numbers.
struct DiaryEntry {
    int64_t id = 0;
    std::string name;
    double FGS = 0;
    std::string image;
    int64_t introDate = 0;
};

// A row of a food table (the shipped ones and the user's own foods and dishes).
struct FoodRecord {
    int64_t id = 0;
    std::string name;
    int64_t nMeasure = 0;
    std::string measure;
    std::string quantity;
    std::string foodType;
    double FGS = 0;
    std::string image;
};

// A row of a tip table: the tip in the six languages.
struct TipRecord {
    int64_t id = 0;
    std::string english;
    std::string spanish;
    std::string french;
    std::string italian;
    std::string german;
    std::string portuguese;
};

}  // namespace fg
