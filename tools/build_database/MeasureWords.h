#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fg::tools {

// Household measures by a language-neutral code ("unit", "slice", ...) with the word each language
// shows on the measure button. Every word is a run of ASCII letters, as the chooser parses them.
class MeasureWords {
  public:
    static constexpr std::array<const char*, 7> kHeader = {"code", "en", "es", "de", "fr", "it", "pt"};

    // Reads data/food_measures.tsv; problems are appended to `errors`.
    static MeasureWords load(const std::filesystem::path& file, std::vector<std::string>& errors);

    bool has(const std::string& code) const { return words_.count(code) > 0; }
    // The word of `code` in the language at `languageIndex` (the order of kLanguages).
    const std::string& word(const std::string& code, size_t languageIndex) const {
        return words_.at(code)[languageIndex];
    }

  private:
    std::map<std::string, std::array<std::string, 6>> words_;
};

}  // namespace fg::tools
