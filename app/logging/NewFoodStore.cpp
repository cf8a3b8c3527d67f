#include "app/logging/NewFoodStore.h"

#include "app/core/App.h"
#include "app/core/Format.h"
#include "app/store/DbFunctions.h"
#include "app/store/RecentLists.h"

namespace fg {

namespace {

// Appends the item, saves, moves it to the front and saves again: a crash between the two saves
// leaves the item at the end of the list rather than lost.
bool putFirst(App& app, MealPeriod meal, const RecentItem& item) {
    nlohmann::json* list = recentList(app.foodBox, periodName(meal));
    if (!list) return false;
    list->push_back(toJson(item));
    bool ok = app.foodBox.save();
    lastToFirst(*list, list->size());
    ok = app.foodBox.save() && ok;
    return ok;
}

}  // namespace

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
    const int64_t now = app.engine.clock().epochSeconds();
    bool ok = putFirst(app, meal, {label, pick.FGS, pick.icon, now});

    SceneState& s = app.sceneState;
    if (s.timeTravelActive.value_or(false)) {
        ok = dbFunctions::insertDataTimeTravel(table, label, pick.FGS, pick.icon, s.timeTravelDate.value_or(now),
                                               *app.db) && ok;
        s.timeTravelActive = false;
    } else {
        ok = dbFunctions::insertData(table, label, pick.FGS, pick.icon, *app.db) && ok;
    }

    ok = dbFunctions::insertFood(app.settings.text("foodTableName", "foodsEn"), pick.name, app.tr("Entered by the user"),
                                 pick.icon, 1, pick.unit, formatShortest(pick.quantity), pick.FGS, *app.db) && ok;
    return ok;
}

bool storeSteppedEntry(App& app, MealPeriod meal, const std::string& label, double FGS, const std::string& image) {
    bool ok = dbFunctions::insertData(periodName(meal), label, FGS, image, *app.db);
    nlohmann::json* list = recentList(app.foodBox, periodName(meal));
    if (!list) return false;
    bool matched = false;
    for (size_t k = 1; k <= list->size(); ++k) {
        const std::optional<RecentItem> item = recentItemFromJson((*list)[k - 1]);
        if (!item || item->label != label) continue;
        chosenToFirst(*list, k);
        ok = app.foodBox.save() && ok;
        matched = true;
    }
    if (!matched) ok = putFirst(app, meal, {label, FGS, image, app.engine.clock().epochSeconds()}) && ok;
    return ok;
}

}  // namespace fg
