#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

namespace fg {

// The translation table: key -> text per language code ("en", "es", "de", "fr", "it", "pt").
// Kept in one JSON file: { "key": { "en": "...", "es": "...", ... }, ... }.
class Translations {
  public:
    static constexpr const char* kLanguages[] = {"en", "es", "de", "fr", "it", "pt"};

    // Throws std::runtime_error when the file cannot be read or is not such a table.
    static Translations load(const std::filesystem::path& file);
    static Translations fromJson(const nlohmann::json& table);

    // The text of `key` in `language`; a missing text falls back to English, then to the key.
    std::string get(std::string_view key, std::string_view language) const;
    bool has(std::string_view key, std::string_view language) const;
    size_t size() const { return table_.size(); }

  private:
    const std::string* find(std::string_view key, std::string_view language) const;
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> table_;
};

}  // namespace fg
