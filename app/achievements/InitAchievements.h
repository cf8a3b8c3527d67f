#pragma once
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {
class KeyValueBox;
}

namespace fg {

class Translations;

// Gives each of the defaulted settings that is missing its default, in order, and builds each
// missing one of the 40 achievements named in `language`. Present keys and records are left as
// they are, so calling it again changes nothing. Saves once when something was added; false
// when that save fails.
bool initAchievements(eng::KeyValueBox& settings, const Translations& t, std::string_view language,
                      int64_t nowEpoch);
// The same without saving: true when something was added, for the caller to save.
bool addMissingAchievements(eng::KeyValueBox& settings, const Translations& t, std::string_view language,
                            int64_t nowEpoch);

// One `achievements` record: {"name", "isCompleted", "reward" (points / 100)}.
nlohmann::json achievementRecord(int number, const Translations& t, std::string_view language);

}  // namespace fg
