/*
 * Reads the day's sums, or takes default ones when no database is open, and words the remainder.
 */
#include "app/logging/TodayFigures.h"

#include "app/core/App.h"
#include "app/store/DbFunctions.h"

namespace fg {

DaySums todaySums(App& app) {
    return app.db ? dbFunctions::daySums(std::nullopt, *app.db) : DaySums{};
}

std::string todayLeftText(App& app) {
    return leftPercentText(todaySums(app).net(), app.sceneState.userFGS);
}

}  // namespace fg
