#pragma once
#include <string>

namespace fg {

class App;

// The step after an entry is stored. When tips are on and this is the period's first entry of
// today by the clock, it goes to the tip screen (the exercise tip for the exercise recent list,
// the food tip otherwise) with the period as its parameter; else it runs finishFoodEntry.
void routeAfterEntry(App& app, const std::string& period, bool fromExerciseList);

// The after-entry sequence: counts the food, keeps the notebook's page count, replaces the week
// of meal reminders, checks the achievements (with the unlock banner) and opens the diary.
void finishFoodEntry(App& app, const std::string& period);

}  // namespace fg
