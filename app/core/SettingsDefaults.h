#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

namespace fg {

// The settings keys that have a default, in the order in which they are given them.
inline constexpr std::array<std::string_view, 26> kDefaultedSettings = {
    "disclaimer",     "notifications",         "music",           "sounds",
    "volume",         "notificationHour",      "tablaFechaPeso",  "userScore",
    "userFGS",        "achievements",          "bocataDiario",    "bocataStarter",
    "bocataCalendar", "mostRecentAchievement", "nFoods",          "nExercises",
    "nAchievements",  "nPagesUnlocked",        "tLastFood",       "timesPeriod",
    "badges",         "unlockedBadges",        "lastTimeFullDay", "nFullDays",
    "dedoRewards",    "dedoAcknowledgments",
};

inline constexpr int kPeriodCount = 5;  // breakfast, lunch, dinner, snack, exercise
inline constexpr int kBadgeGroupCount = 5;
inline constexpr int kMaxPagesUnlocked = 50;
inline constexpr int64_t kDaySeconds = 86400;
// `tLastFood` starts at yesterday, so the first entry of every period counts as the day's first;
// `lastTimeFullDay` five days back never equals today.
inline constexpr int64_t kLastFoodDefaultAge = kDaySeconds;
inline constexpr int64_t kLastFullDayDefaultAge = 5 * kDaySeconds;

// The default of a key of the list above, the date defaults taken relative to `nowEpoch`;
// null for a key that has no default.
nlohmann::json settingDefault(std::string_view key, int64_t nowEpoch);

}  // namespace fg
