#include "app/logging/TodayFigures.h"

#include "app/core/App.h"
#include "app/store/DbFunctions.h"

namespace fg {

DaySums todaySums(App& app) {
    DaySums s;
    if (!app.db) return s;
    Db& db = *app.db;
    s.breakfast = dbFunctions::todayFGS("breakfast", db);
    s.lunch = dbFunctions::todayFGS("lunch", db);
    s.dinner = dbFunctions::todayFGS("dinner", db);
    s.snack = dbFunctions::todayFGS("snack", db);
    s.exercise = dbFunctions::todayFGS("exercise", db);
    return s;
}

std::string todayLeftText(App& app) { return leftPercentText(todaySums(app).net(), app.sceneState.userFGS); }

}  // namespace fg
