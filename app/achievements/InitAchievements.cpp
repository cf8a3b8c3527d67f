/*
 * Brings the settings box to a complete starting state: missing settings get their defaults and
 * the achievement list is filled up to 40 records. addMissingAchievements does the work and
 * reports whether it changed anything, and initAchievements adds the save. achievementRecord
 * builds the single records, always open.
 */
#include "app/achievements/InitAchievements.h"

#include "app/achievements/AchievementTable.h"
#include "app/core/SettingsDefaults.h"
#include "app/core/Translations.h"
#include "engine/native/KeyValueBox.h"

namespace fg {

nlohmann::json achievementRecord(int number, const Translations& t, std::string_view language) {
    const auto& info = achievementInfo(number);
    // Each inner pair starts with a string, so the JSON library builds an object rather than an
    // array. Two points are stored as 0.02.
    return {{"name", t.get(info.nameKey, language)},
            {"isCompleted", false},
            {"reward", static_cast<double>(info.points) / kGamePoints}};
}

bool initAchievements(eng::KeyValueBox& settings, const Translations& t, std::string_view language,
                      int64_t nowEpoch) {
    // The save runs only when something was added; with nothing to add the result is true without
    // a write.
    return !addMissingAchievements(settings, t, language, nowEpoch) || settings.save();
}

bool addMissingAchievements(eng::KeyValueBox& settings, const Translations& t, std::string_view language,
                            int64_t nowEpoch) {
    bool changed = false;
    for (auto key : kDefaultedSettings) {
        if (!settings.has(key)) {
            settings.set(key, settingDefault(key, nowEpoch));
            changed = true;
        }
    }
    auto& list = settings.at("achievements");
    if (!list.is_array()) {
        // Present but not a list: keep it untouched rather than guess at its contents.
        return changed;
    }
    // Each turn leaves at least n records in the list, so an append always lands at index n - 1. A
    // list of 12 gains numbers 13 to 40. An entry that is not an object is replaced by an open
    // record in its place.
    for (int n = 1; n <= kAchievementCount; ++n) {
        size_t i = static_cast<size_t>(n - 1);
        if (list.size() <= i) {
            list.push_back(achievementRecord(n, t, language));
            changed = true;
        } else if (!list[i].is_object()) {
            list[i] = achievementRecord(n, t, language);
            changed = true;
        }
    }
    return changed;
}

}  // namespace fg
