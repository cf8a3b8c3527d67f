#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace fg {

class App;

// The step after an entry is stored. When tips are on and this is the period's first entry of
// today by the clock, it goes to the tip screen (the exercise tip for the exercise recent list,
// the food tip otherwise) with the period as its parameter; else it runs finishFoodEntry.
void routeAfterEntry(App& app, const std::string& period, bool fromExerciseList);

// The after-entry sequence: counts the food, keeps the notebook's page count and checks the
// achievements (with the unlock banner), all in one save; replaces the week of meal reminders
// and opens the diary.
void finishFoodEntry(App& app, const std::string& period);

// Counts an entry that is stored: `counter` ("nFoods", which also keeps the notebook's page
// count, or "nExercises") grows by one, the achievements of the new count in `period` are
// checked (with the unlock banner), and both are saved in one write of the settings. Returns the
// new count; when the save fails the settings are put back as their file holds them, nothing is
// shown as completed, the person is told that the entry is in the diary but not counted, and
// nothing is returned.
std::optional<int> countStoredEntry(App& app, std::string_view counter, std::string_view period);

}  // namespace fg
