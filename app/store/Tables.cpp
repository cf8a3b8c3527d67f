/*
 * Matches a table name against the app's fixed lists; meal and tip lookups refuse an unknown name,
 * while the food lookup replaces it.
 */
#include "app/store/Tables.h"

#include <string>

#include "app/store/Sqlite.h"

namespace fg {

namespace {

// Returns the view from the list, not the argument, so the result outlives the caller's string.
// The match is exact: "Lunch" does not find "lunch".
template <size_t N>
std::optional<std::string_view> findIn(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::string_view known : names)
        if (known == name) return known;
    return std::nullopt;
}

}  // namespace

std::optional<std::string_view> mealTable(std::string_view name) {
    auto found = findIn(kMealTables, name);
    if (!found) logStoreError("refused a table that is not a meal table", name);
    return found;
}

std::string_view foodTable(std::string_view name) {
    if (auto found = findIn(kFoodTables, name)) return *found;
    logStoreError("not a food table, using " + std::string(kFoodTables[0]), name);
    return kFoodTables[0];
}

std::optional<std::string_view> tipTable(std::string_view name) {
    auto found = findIn(kTipTables, name);
    if (!found) logStoreError("refused a table that is not a tip table", name);
    return found;
}

}  // namespace fg
