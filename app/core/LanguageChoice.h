#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class KeyValueBox;
}

namespace fg {

// The six languages with their food tables, in the order that decides the first-run choice.
struct LanguagePair {
    const char* language;   // `userDefinedLanguage`
    const char* foodTable;  // `foodTableName`
};
inline constexpr LanguagePair kLanguagePairs[] = {
    {"en", "foodsEn"}, {"es", "foodsEs"}, {"de", "foodsDe"},
    {"fr", "foodsFr"}, {"it", "foodsIt"}, {"pt", "foodsPt"},
};
inline constexpr LanguagePair kFallbackLanguage = kLanguagePairs[0];

// A device language as a two-letter lower-case code: "pt_BR", "pt-BR" and "PT" give "pt".
std::string languageCode(std::string_view deviceLanguage);

// The first of the six codes (in their fixed order) that equals either device language;
// English when none does. Interface "fr" with locale "es" gives Spanish.
LanguagePair chooseLanguage(std::string_view interfaceLanguage, std::string_view localeLanguage);

// The pair for a code, if the code is one of the six.
std::optional<LanguagePair> languagePair(std::string_view code);

// Writes both settings, then saves once. False when the save fails.
bool storeLanguage(eng::KeyValueBox& settings, const LanguagePair& pair);

// The language to make current: the stored `userDefinedLanguage` when it is one of the six,
// else the first-run choice from the device (never an unsupported device code).
std::string currentLanguage(const eng::KeyValueBox& settings, std::string_view interfaceLanguage,
                            std::string_view localeLanguage);

// While `userDefinedLanguage` is missing, chooses the pair and sets it, unsaved: the caller saves
// it with whatever else it sets. True when it was set.
bool setFirstRunLanguage(eng::KeyValueBox& settings, std::string_view interfaceLanguage,
                         std::string_view localeLanguage);

// Start-up: while `userDefinedLanguage` is missing, chooses and stores the pair (a stored
// value is never chosen again). Returns `currentLanguage` afterwards.
std::string firstRunLanguage(eng::KeyValueBox& settings, std::string_view interfaceLanguage,
                             std::string_view localeLanguage);

}  // namespace fg
