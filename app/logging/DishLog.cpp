#include "app/logging/DishLog.h"

#include "app/core/App.h"
#include "app/core/MealPeriod.h"
#include "app/logging/DishArithmetic.h"
#include "app/store/DbFunctions.h"
#include "app/store/RecentLists.h"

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
    if (!meal) return false;
    Db& db = *app.db;
    const int64_t now = app.engine.clock().epochSeconds();

    if (dbFunctions::searchFoodPeriod(entry.label, period, db).empty()) {
        if (nlohmann::json* list = recentList(app.foodBox, period)) {
            addToFront(*list, RecentItem{entry.label, entry.total, entry.image, now});
            (void)app.foodBox.save();
        }
    }

    SceneState& s = app.sceneState;
    if (s.timeTravelActive.value_or(false) && s.timeTravelDate) {
        (void)dbFunctions::insertDataTimeTravel(period, entry.label, entry.total, entry.image, *s.timeTravelDate, db);
        s.timeTravelActive = false;
    } else {
        (void)dbFunctions::insertData(period, entry.label, entry.total, entry.image, db);
    }

    if (foodCount >= 2) {
        const std::string table = app.settings.text("foodTableName");
        const std::string own = app.tr("Entered by the user");
        bool exists = false;
        for (const FoodRecord& r : dbFunctions::searchFoodType(own, table, db)) exists = exists || r.name == entry.name;
        if (!exists)
            (void)dbFunctions::insertFood(table, entry.name, own, entry.image, 1, app.tr("se"), "1", entry.total, db);
    }
    return true;
}

void emptyDish(App& app) {
    app.sceneState.selectedFoods.reset();
    app.sceneState.textoTotal = "";
}

}  // namespace fg
