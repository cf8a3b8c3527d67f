#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/core/DayFigures.h"
#include "app/core/SelectedFood.h"
#include "engine/display/Handle.h"
#include "engine/widgets/Button.h"

namespace fg {

// The scene manager's shared state: kept in memory while the app runs, never saved. An absent
// optional is an absent key.
struct SceneState {
    double userFGS = 0;
    eng::Handle<eng::Button> backButton;
    // The period the next entry goes to ("breakfast" ... "exercise"), or "Checking food FGS".
    std::optional<std::string> lastMealTime;
    std::optional<bool> consultando;
    std::optional<std::vector<SelectedFood>> selectedFoods;
    // The dish listed line by line.
    std::optional<std::string> textoTotal;
    std::optional<bool> timeTravelActive;
    std::optional<int64_t> timeTravelDate;
    std::optional<bool> usedTimeMachine;
    std::optional<TableDays> tableDays;
    std::optional<int> calendarDay, calendarMonth, calendarYear;
};

}  // namespace fg
