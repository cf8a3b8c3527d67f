#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "app/achievements/AchievementTable.h"
#include "app/core/Translations.h"

namespace fgtest {

// A small table: English texts are the keys, German ones the keys with a "DE " in front.
inline fg::Translations achievementTranslations() {
    nlohmann::json t = nlohmann::json::object();
    for (const auto& a : fg::kAchievements)
        t[a.nameKey] = {{"en", a.nameKey}, {"de", std::string("DE ") + a.nameKey}};
    t["You finished the advanced level"] = {{"en", "You finished the advanced level"}, {"de", "DE advanced"}};
    return fg::Translations::fromJson(t);
}

}  // namespace fgtest
