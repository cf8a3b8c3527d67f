#include "app/core/Translations.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace fg {

Translations Translations::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the translation table " + file.string());
    nlohmann::json table = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (table.is_discarded())
        throw std::runtime_error("the translation table " + file.string() + " is not JSON");
    return fromJson(table);
}

Translations Translations::fromJson(const nlohmann::json& table) {
    if (!table.is_object()) throw std::runtime_error("the translation table is not an object");
    Translations t;
    for (const auto& [key, texts] : table.items()) {
        if (!texts.is_object()) throw std::runtime_error("translation key '" + key + "' has no texts");
        auto& row = t.table_[key];
        for (const auto& [lang, text] : texts.items()) {
            if (text.is_string()) row[lang] = text.get<std::string>();
        }
    }
    return t;
}

const std::string* Translations::find(std::string_view key, std::string_view language) const {
    auto row = table_.find(std::string(key));
    if (row == table_.end()) return nullptr;
    auto text = row->second.find(std::string(language));
    return text == row->second.end() ? nullptr : &text->second;
}

std::string Translations::get(std::string_view key, std::string_view language) const {
    if (const std::string* t = find(key, language)) return *t;
    if (const std::string* t = find(key, "en")) return *t;
    return std::string(key);
}

bool Translations::has(std::string_view key, std::string_view language) const {
    return find(key, language) != nullptr;
}

}  // namespace fg
