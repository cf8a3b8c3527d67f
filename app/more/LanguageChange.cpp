/*
 * Switches the stored language and renames the stored achievements to match, changing the box in
 * memory first and writing it once at the end.
 */
#include "app/more/LanguageChange.h"

#include "app/achievements/AchievementTable.h"
#include "app/core/Translations.h"
#include "engine/native/KeyValueBox.h"

namespace fg {

bool changeLanguage(eng::KeyValueBox& settings, const LanguagePair& pair, const Translations& t) {
    settings.set("userDefinedLanguage", pair.language);
    settings.set("foodTableName", pair.foodTable);
    // With no achievements list, only the language pair is saved.
    const auto* found = settings.find("achievements");
    if (found && found->is_array()) {
        auto& list = settings.at("achievements");
        for (const AchievementInfo& info : kAchievements) {
            // Numbers count from 1, so achievement 1 is at index 0. Entries absent from a shorter
            // list are skipped, not added.
            const size_t i = static_cast<size_t>(info.number - 1);
            if (i < list.size() && list[i].is_object()) list[i]["name"] = t.get(info.nameKey, pair.language);
        }
    }
    return settings.save();
}

}  // namespace fg
