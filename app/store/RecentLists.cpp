/*
 * Keeps one JSON array of recent items per meal table name in the foods box and edits these arrays
 * in place. The list functions take any JSON value and check its shape before touching it, because
 * the contents come from stored data. recentList hands out a pointer to the array in the box. Only
 * ensureRecentLists saves, so after any other change the caller must save the box.
 */
#include "app/store/RecentLists.h"

#include <algorithm>
#include <cmath>

#include "app/store/Tables.h"
#include "engine/native/KeyValueBox.h"

namespace fg {

namespace {

bool isMealPeriod(std::string_view period) {
    return std::find(kMealTables.begin(), kMealTables.end(), period) != kMealTables.end();
}

}  // namespace

nlohmann::json toJson(const RecentItem& item) {
    return nlohmann::json::array({item.label, item.FGS, item.icon, item.created});
}

std::optional<RecentItem> recentItemFromJson(const nlohmann::json& value) {
    if (!value.is_array() || value.size() < 3 || !value[0].is_string() || !value[1].is_number() ||
        !value[2].is_string())
        return std::nullopt;
    RecentItem item;
    item.label = value[0].get<std::string>();
    item.FGS = value[1].get<double>();
    item.icon = value[2].get<std::string>();
    // Nothing reads the creation time; a missing or odd one is read as 0.
    if (value.size() > 3 && value[3].is_number())
        item.created = static_cast<int64_t>(std::floor(value[3].get<double>()));
    return item;
}

nlohmann::json& chosenToFirst(nlohmann::json& list, size_t k) {
    if (!list.is_array() || k <= 1 || k > list.size()) return list;
    auto& items = list.get_ref<nlohmann::json::array_t&>();
    // For k = 3, [a, b, c, d] becomes [c, a, b, d].
    std::rotate(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(k - 1),
                items.begin() + static_cast<std::ptrdiff_t>(k));
    return list;
}

nlohmann::json& lastToFirst(nlohmann::json& list, size_t k) {
    if (!list.is_array() || k <= 1 || list.size() < 2) return list;
    auto& items = list.get_ref<nlohmann::json::array_t&>();
    std::rotate(items.begin(), items.end() - 1, items.end());
    return list;
}

nlohmann::json& addToFront(nlohmann::json& list, const RecentItem& item) {
    // A value that is not a list is replaced here, so the item is stored even then and the old
    // value is lost.
    if (!list.is_array()) list = nlohmann::json::array();
    list.push_back(toJson(item));
    return lastToFirst(list, list.size());
}

bool removeItem(nlohmann::json& list, size_t k) {
    if (!list.is_array() || k < 1 || k > list.size()) return false;
    list.erase(k - 1);
    return true;
}

std::optional<size_t> findLabel(const nlohmann::json& list, std::string_view label) {
    if (!list.is_array()) return std::nullopt;
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& entry = list[i];
        // The type is checked before get_ref, which throws on a mismatch; malformed entries are
        // passed over but still count as positions.
        if (entry.is_array() && !entry.empty() && entry[0].is_string() &&
            entry[0].get_ref<const std::string&>() == label)
            return i + 1;
    }
    return std::nullopt;
}

nlohmann::json* recentList(eng::KeyValueBox& foodBox, std::string_view period) {
    if (!isMealPeriod(period)) return nullptr;
    auto& list = foodBox.at(period);
    if (!list.is_array()) list = nlohmann::json::array();
    return &list;
}

bool fillRecentLists(eng::KeyValueBox& foodBox) {
    bool changed = false;
    for (std::string_view period : kMealTables) {
        const auto* value = foodBox.find(period);
        // An existing list stays as it is, whatever its entries hold.
        if (value && value->is_array()) continue;
        foodBox.set(period, nlohmann::json::array());
        changed = true;
    }
    return changed;
}

bool ensureRecentLists(eng::KeyValueBox& foodBox) {
    // When nothing was filled in, the save is skipped and the result is true.
    return !fillRecentLists(foodBox) || foodBox.save();
}

}  // namespace fg
