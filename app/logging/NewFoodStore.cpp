/*
 * Writes hand-entered foods and stepped quantities to the diary and keeps the recent lists in
 * step. Both store functions hand storeEntry one callback for the database and one for the recent
 * list, and return its result. The period's name serves as diary table and as key of the recent
 * list.
 */
#include "app/logging/NewFoodStore.h"

#include "app/core/App.h"
#include "app/core/Format.h"
#include "app/store/DbFunctions.h"
#include "app/store/RecentLists.h"
#include "app/ui/EntryStore.h"

namespace fg {

std::optional<MealPeriod> foodMealFromName(std::string_view name) {
    const std::optional<MealPeriod> p = periodFromName(name);
    if (!p || *p == MealPeriod::exercise) return std::nullopt;
    return p;
}

std::string entryLabel(std::string_view name, double quantity, std::string_view measure) {
    std::string label(name);
    label += ' ';
    label += formatShortest(quantity);
    label += ' ';
    label += measure;
    return label;
}

bool storeNewFood(App& app, MealPeriod meal, const NewFoodPick& pick) {
    const std::string label = entryLabel(pick.name, pick.quantity, pick.unit);
    const std::string_view table = periodName(meal);
    // Read once, so the recent item and the fallback date of a trip share the same time.
    const int64_t now = app.engine.clock().epochSeconds();
    SceneState& s = app.sceneState;
    const bool trip = s.timeTravelActive.value_or(false);
    const bool ok = storeEntry(
        app, table,
        [&] {
            Db& db = *app.db;
            const bool row = trip ? dbFunctions::insertDataTimeTravel(table, label, pick.FGS, pick.icon,
                                                                      s.timeTravelDate.value_or(now), db)
                                  : dbFunctions::insertData(table, label, pick.FGS, pick.icon, db);
            // The food row is tried only after the diary row succeeded, and a failure of either
            // makes the callback report false.
            return row && dbFunctions::insertFood(app.settings.text("foodTableName", "foodsEn"), pick.name,
                                                  app.tr("Entered by the user"), pick.icon, 1, pick.unit,
                                                  formatShortest(pick.quantity), pick.FGS, db);
        },
        [&] {
            // The recent item carries the present time even when the diary entry is dated on
            // another day.
            addToFront(*recentList(app.foodBox, table), {label, pick.FGS, pick.icon, now});
        });
    // The trip ends only after a successful store, so a failed one leaves the chosen day in force
    // for another try.
    if (ok && trip) s.timeTravelActive = false;
    return ok;
}

bool storeSteppedEntry(App& app, MealPeriod meal, const std::string& label, double FGS,
                       const std::string& image) {
    const std::string_view table = periodName(meal);
    const int64_t now = app.engine.clock().epochSeconds();
    return storeEntry(
        app, table, [&] { return dbFunctions::insertData(table, label, FGS, image, *app.db); },
        [&] {
            nlohmann::json& list = *recentList(app.foodBox, table);
            // Positions count from 1 here, hence the k - 1 for the JSON index. Items that cannot
            // be read are passed over. The label must match exactly, so "Soup 3 po" does not match
            // "Soup 2 po" and is added as a new item.
            for (size_t k = 1; k <= list.size(); ++k) {
                const std::optional<RecentItem> item = recentItemFromJson(list[k - 1]);
                if (item && item->label == label) {
                    // The list is reordered here, so the loop must not go on with its old
                    // positions.
                    chosenToFirst(list, k);
                    return;
                }
            }
            addToFront(list, {label, FGS, image, now});
        });
}

}  // namespace fg
