#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/core/LanguageChoice.h"

namespace fg {

struct Db;
class Translations;

struct ResetOutcome {
    bool ok = false;
    LanguagePair language = kFallbackLanguage;  // chosen anew from the device's languages
    std::string failure;                        // what stopped it, for the log
};

// Starts all progress over, or changes nothing. The five meal tables are dropped and made again
// inside one write transaction; the new "foods" and "settings" boxes (empty lists, the language
// chosen anew, every default and 40 fresh achievements) are written whole beside the old ones
// and renamed over them; the old files are kept until the transaction has committed, and put
// back if anything fails. The food and tip tables, the user's own foods among them, stay.
ResetOutcome resetProgress(Db& db, const std::filesystem::path& documents, const Translations& translations,
                           std::string_view interfaceLanguage, std::string_view localeLanguage,
                           int64_t nowEpoch);

// Where the new boxes are written before they replace the old ones.
inline constexpr const char* kResetStagingFolder = "reset-staging";

}  // namespace fg
