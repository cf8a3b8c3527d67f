#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fg {

// The key list kept beside the table: one JSON string per line, so that the blanks of keys
// joined to values (" years ", "Use ") stay visible. Throws std::runtime_error on a bad line.
std::vector<std::string> loadKeyList(const std::filesystem::path& file);

// Every rule the app relies on when it reads the translation table; one message per broken rule,
// empty when the table is sound:
// - every listed key is present with a non-empty text for each of the six languages;
// - the food chooser's labels are told apart by their texts alone, so in each language the
//   subcategory texts differ from each other, from the three restaurant labels and from the text
//   of "Entered by the user"; the category texts differ; the cooking texts differ; none of them
//   has leading or trailing blanks;
// - the dish measure word "se" is one run of ASCII letters (food-table measures are such words).
std::vector<std::string> checkTranslationTable(const nlohmann::json& table,
                                               const std::vector<std::string>& keys);

// The label sets the chooser compares (keys), exposed so tests and tools agree on them.
const std::vector<std::string>& categoryKeys();
const std::vector<std::string>& subcategoryKeys();
const std::vector<std::string>& cookingKeys();

}  // namespace fg
