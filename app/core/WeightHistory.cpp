/*
 * Keeps a short list of weights, oldest first, and turns its last two entries into a change that
 * selects the title and advice text keys. The list goes to JSON as [label, kg] pairs and is read
 * back from them.
 */
#include "app/core/WeightHistory.h"

namespace fg {

std::string weightDateLabel(int dayOfMonth, int month) {
    return std::to_string(dayOfMonth) + "/" + std::to_string(month);
}

// Loops rather than erasing once, so a longer history read from JSON is also cut down to size.
void appendWeight(std::vector<WeightEntry>& history, WeightEntry entry) {
    while (history.size() >= kWeightHistorySize) history.erase(history.begin());
    history.push_back(std::move(entry));
}

// The comparison is exact, with no tolerance: 70.0 followed by 70.1 is already put.
WeightChange weightChange(const std::vector<WeightEntry>& history) {
    if (history.size() < 2) return WeightChange::first;
    double now = history.back().weightKg;
    double before = history[history.size() - 2].weightKg;
    if (before > now) return WeightChange::lost;
    if (before < now) return WeightChange::put;
    return WeightChange::kept;
}

const char* weightChangeTitleKey(WeightChange c) {
    switch (c) {
        case WeightChange::first:
            return "First time weight register";
        case WeightChange::lost:
            return "You lost weight";
        case WeightChange::put:
            return "You put weight";
        case WeightChange::kept:
            return "You kept weight";
    }
    // Reached only by a value outside the enumerators.
    return "First time weight register";
}

const char* weightChangeAdviceKey(WeightChange c) {
    switch (c) {
        case WeightChange::first:
            return "First time aware";
        case WeightChange::lost:
            return "Lost weight aware";
        case WeightChange::put:
            return "Put weight aware";
        case WeightChange::kept:
            return "Kept weight aware";
    }
    return "First time aware";
}

nlohmann::json toJson(const std::vector<WeightEntry>& history) {
    auto list = nlohmann::json::array();
    for (const auto& e : history) list.push_back(nlohmann::json::array({e.dateLabel, e.weightKg}));
    return list;
}

// Anything but an array gives an empty history. The order is kept and the length is not limited
// here.
std::vector<WeightEntry> weightHistoryFromJson(const nlohmann::json& value) {
    std::vector<WeightEntry> out;
    if (!value.is_array()) return out;
    for (const auto& e : value) {
        if (e.is_array() && e.size() == 2 && e[0].is_string() && e[1].is_number())
            out.push_back({e[0].get<std::string>(), e[1].get<double>()});
    }
    return out;
}

}  // namespace fg
