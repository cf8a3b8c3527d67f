/*
 * Turns the chosen foods into an entry and writes it to the database and the recent list.
 * dishEntry settles name, label, total and icon; storeDish takes that result with the number of
 * foods and hands storeEntry one callback for the rows and one for the recent list. Clearing the
 * dish is a separate step, emptyDish, which storeDish does not call.
 */
#include "app/logging/DishLog.h"

#include "app/core/App.h"
#include "app/core/MealPeriod.h"
#include "app/logging/DishArithmetic.h"
#include "app/store/DbFunctions.h"
#include "app/store/RecentLists.h"
#include "app/ui/EntryStore.h"

namespace fg {

DishEntry dishEntry(App& app, const std::vector<SelectedFood>& dish, const std::string& oneFood) {
    DishEntry e;
    e.name = dishName(dish, oneFood);
    e.label = entryLabel(e.name, entryQuantity(dish, app.translations, app.language));
    e.total = dishTotal(dish, app.translations, app.language);
    if (!dish.empty()) e.image = dish.front().imageDB;
    return e;
}

bool storeDish(App& app, const std::string& period, const DishEntry& entry, size_t foodCount) {
    // Only the app's own meal tables reach the database.
    const auto meal = periodFromName(period);
    if (!meal || !app.db) return false;
    Db& db = *app.db;
    const int64_t now = app.engine.clock().epochSeconds();
    SceneState& s = app.sceneState;
    const bool trip = s.timeTravelActive.value_or(false) && s.timeTravelDate;
    // The recent list gains the dish only when the meal's table has no entry of that label yet.
    const bool firstOfItsLabel = dbFunctions::searchFoodPeriod(entry.label, period, db).empty();
    // The label was looked up before the row goes in; afterwards the search would find the new row
    // itself.
    const bool ok = storeEntry(
        app, period,
        [&] {
            const bool row = trip
                                 ? dbFunctions::insertDataTimeTravel(period, entry.label, entry.total,
                                                                     entry.image, *s.timeTravelDate, db)
                                 : dbFunctions::insertData(period, entry.label, entry.total, entry.image, db);
            // A failed meal row ends the work here, and a dish of fewer than two foods needs no
            // own food.
            if (!row || foodCount < 2) return row;
            const std::string table = app.settings.text("foodTableName");
            const std::string own = app.tr("Entered by the user");
            for (const FoodRecord& r : dbFunctions::searchFoodType(own, table, db))
                if (r.name == entry.name) return true;
            // Saved as 1 "se" worth the whole total, the same quantity and measure that
            // entryQuantity gives a dish of several foods.
            return dbFunctions::insertFood(table, entry.name, own, entry.image, 1, app.tr("se"), "1",
                                           entry.total, db);
        },
        firstOfItsLabel ? std::function<void()>([&] {
            addToFront(*recentList(app.foodBox, period),
                       RecentItem{entry.label, entry.total, entry.image, now});
        })
                        : std::function<void()>());
    // The trip ends only after a successful save, so another try after a failure still uses its
    // date.
    if (ok && trip) s.timeTravelActive = false;
    return ok;
}

void emptyDish(App& app) {
    app.sceneState.selectedFoods.reset();
    app.sceneState.textoTotal = "";
}

}  // namespace fg
