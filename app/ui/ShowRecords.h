#pragma once
#include <string>

#include "engine/display/Group.h"
#include "engine/widgets/TableView.h"

namespace fg {

class App;

// The box key of a period's recent list: "foodBox." and the period's name.
std::string recentBoxKey(const std::string& period);

// How often a row's item was logged in the last 7 days, as its row says it: "1 time in the last 7
// days", "2 times …", in the app's language.
std::string timesInLastWeek(const App& app, int times);

// The table view of a recent list, inserted into `parent`: one row per item, newest first, with
// its icon, its label cut to 21 bytes, how often the meal table holds it within the last 7 days
// and its share of the budget. A tap logs the item again in `meal` (on the day of a trip to
// another day while one is active), moves it to the front and runs the after-entry step; a left
// swipe removes it from the list only. After its first logged tap the list stops reacting, so
// a second tap during the slide to the next screen logs nothing.
// `boxKey` names the list ("foodBox.breakfast" ... "foodBox.exercise"); the exercise list sends
// a due tip to the exercise tip, every other list to the food tip.
eng::TableView& showRecords(App& app, eng::Group& parent, const std::string& meal, const std::string& boxKey);

}  // namespace fg
