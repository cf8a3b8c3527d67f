/*
 * Maps a settings key to the JSON value it has before anything is stored, by comparing names in
 * turn.
 */
#include "app/core/SettingsDefaults.h"

#include "app/core/DateRecord.h"

namespace fg {

// nowEpoch matters only for "tLastFood" and "lastTimeFullDay", whose dates lie a fixed age before
// it; the other keys ignore it. The JSON type counts as much as the value, since the getters in
// Settings check it: a flag given as 0 would not pass as a boolean.
nlohmann::json settingDefault(std::string_view key, int64_t nowEpoch) {
    using nlohmann::json;
    auto fiveOf = [](const json& v) { return json::array({v, v, v, v, v}); };
    if (key == "disclaimer" || key == "bocataDiario" || key == "bocataStarter" || key == "bocataCalendar" ||
        key == "dedoRewards" || key == "dedoAcknowledgments")
        return false;
    if (key == "notifications" || key == "music" || key == "sounds") return true;
    if (key == "volume") return 0.4;
    if (key == "notificationHour") return 16;
    if (key == "tablaFechaPeso" || key == "achievements") return json::array();
    if (key == "userScore" || key == "userFGS" || key == "nFoods" || key == "nExercises" ||
        key == "nAchievements" || key == "nFullDays")
        return 0;
    if (key == "mostRecentAchievement") return "";
    if (key == "nPagesUnlocked") return kMaxPagesUnlocked;
    if (key == "tLastFood") return fiveOf(dateRecord(nowEpoch - kLastFoodDefaultAge));
    if (key == "timesPeriod" || key == "badges") return fiveOf(0);
    if (key == "unlockedBadges") return fiveOf(false);
    if (key == "lastTimeFullDay") return dateRecord(nowEpoch - kLastFullDayDefaultAge);
    // Null marks a key without a default.
    return nullptr;
}

}  // namespace fg
