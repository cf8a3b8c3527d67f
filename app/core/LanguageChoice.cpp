/*
 * Picks one of the supported languages from the stored setting or the device's two language
 * strings, and keeps the language and its food table together in the settings box. At start-up
 * firstRunLanguage fills in a missing choice through setFirstRunLanguage, saves it, then reads the
 * result back through currentLanguage. Device strings pass through languageCode before they are
 * compared; stored codes must match exactly.
 */
#include "app/core/LanguageChoice.h"

#include <cstdio>

#include "engine/native/KeyValueBox.h"

namespace fg {

std::string languageCode(std::string_view deviceLanguage) {
    std::string code;
    for (char c : deviceLanguage.substr(0, 2)) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c < 'a' || c > 'z') break;
        code.push_back(c);
    }
    // "p" or "pt1": not a two-letter code.
    if (code.size() != 2 ||
        (deviceLanguage.size() > 2 && deviceLanguage[2] != '_' && deviceLanguage[2] != '-' &&
         deviceLanguage[2] != '.' && deviceLanguage[2] != '@'))
        return {};
    return code;
}

LanguagePair chooseLanguage(std::string_view interfaceLanguage, std::string_view localeLanguage) {
    std::string ui = languageCode(interfaceLanguage), locale = languageCode(localeLanguage);
    // The table is the outer loop, so its order outranks the interface language: interface "pt"
    // with locale "en" gives English. An empty code from languageCode equals no entry.
    for (const auto& pair : kLanguagePairs)
        if (ui == pair.language || locale == pair.language) return pair;
    return kFallbackLanguage;
}

std::optional<LanguagePair> languagePair(std::string_view code) {
    for (const auto& pair : kLanguagePairs)
        if (code == pair.language) return pair;
    return std::nullopt;
}

bool storeLanguage(eng::KeyValueBox& settings, const LanguagePair& pair) {
    settings.set("userDefinedLanguage", pair.language);
    settings.set("foodTableName", pair.foodTable);
    return settings.save();
}

std::string currentLanguage(const eng::KeyValueBox& settings, std::string_view interfaceLanguage,
                            std::string_view localeLanguage) {
    if (const auto* stored = settings.find("userDefinedLanguage"); stored && stored->is_string()) {
        // The pair points at literals in the constant table, so it stays valid after the temporary
        // string is gone. An unknown stored code falls through to the device choice and is left in
        // the box.
        if (auto pair = languagePair(stored->get<std::string>())) return pair->language;
    }
    return chooseLanguage(interfaceLanguage, localeLanguage).language;
}

bool setFirstRunLanguage(eng::KeyValueBox& settings, std::string_view interfaceLanguage,
                         std::string_view localeLanguage) {
    if (settings.has("userDefinedLanguage")) return false;
    const LanguagePair pair = chooseLanguage(interfaceLanguage, localeLanguage);
    settings.set("userDefinedLanguage", pair.language);
    settings.set("foodTableName", pair.foodTable);
    return true;
}

std::string firstRunLanguage(eng::KeyValueBox& settings, std::string_view interfaceLanguage,
                             std::string_view localeLanguage) {
    // The save runs only when a pair was just set. If it fails, the start goes on with the
    // language now in the box.
    if (setFirstRunLanguage(settings, interfaceLanguage, localeLanguage) && !settings.save())
        std::fprintf(stderr, "forkgauge: the language chosen could not be saved\n");
    return currentLanguage(settings, interfaceLanguage, localeLanguage);
}

}  // namespace fg
