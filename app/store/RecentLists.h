#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {
class KeyValueBox;
}

namespace fg {

// An item of a meal period's recent list, kept in the foods box as the positional list
// [label, FGS, icon, created].
struct RecentItem {
    std::string label;
    double FGS = 0;
    std::string icon;
    int64_t created = 0;
};

nlohmann::json toJson(const RecentItem& item);
// The item stored in a list entry; nothing when the entry is not such a list.
std::optional<RecentItem> recentItemFromJson(const nlohmann::json& value);

// Positions in a recent list count from 1, newest first. Each operation leaves a value that
// is not a list, and a position outside the list, unchanged.

// Puts item k first; items 1 to k - 1 move down one place, the later ones stay.
nlohmann::json& chosenToFirst(nlohmann::json& list, size_t k);
// Puts the last item first and moves every other item down one place; callers pass the
// list's length as k (k of 0 or 1 changes nothing).
nlohmann::json& lastToFirst(nlohmann::json& list, size_t k);
// Appends the item and moves it to the front, as every writer of a new item does.
nlohmann::json& addToFront(nlohmann::json& list, const RecentItem& item);
// Removes item k. False when there is no item k.
bool removeItem(nlohmann::json& list, size_t k);
// The position of the first item whose label is exactly `label`.
std::optional<size_t> findLabel(const nlohmann::json& list, std::string_view label);

// The recent list of a meal period in the foods box, made an empty list when it is missing
// or is not a list. Nothing for a name that is not a meal period.
nlohmann::json* recentList(eng::KeyValueBox& foodBox, std::string_view period);
// Gives every meal period that lacks one an empty list and saves the box when anything
// changed. False when that save failed.
bool ensureRecentLists(eng::KeyValueBox& foodBox);
// The same without saving: true when anything changed, for the caller to save.
bool fillRecentLists(eng::KeyValueBox& foodBox);

}  // namespace fg
