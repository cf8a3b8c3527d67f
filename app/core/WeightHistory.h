#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fg {

// One entry of `tablaFechaPeso`: the local day label ("5/3" for 5 March) and the weight in
// kilograms, not rounded. Stored in the settings box as a two-element list [label, kg].
struct WeightEntry {
    std::string dateLabel;
    double weightKg = 0;
    bool operator==(const WeightEntry&) const = default;
};

inline constexpr size_t kWeightHistorySize = 5;

// Day and month without leading zeros and without a year.
std::string weightDateLabel(int dayOfMonth, int month);

// Appends `entry`, dropping the oldest one once five are held. Several entries on one day
// are all kept.
void appendWeight(std::vector<WeightEntry>& history, WeightEntry entry);

enum class WeightChange { first, lost, put, kept };
// Compares the newest entry with the one before it.
WeightChange weightChange(const std::vector<WeightEntry>& history);
const char* weightChangeTitleKey(WeightChange c);
const char* weightChangeAdviceKey(WeightChange c);

nlohmann::json toJson(const std::vector<WeightEntry>& history);
// Entries that are not [text, number] pairs are skipped, so a damaged box cannot crash a screen.
std::vector<WeightEntry> weightHistoryFromJson(const nlohmann::json& value);

}  // namespace fg
