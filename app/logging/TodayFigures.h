#pragma once
#include <string>

#include "app/core/DayFigures.h"

namespace fg {

class App;

// Today's sums of the five meal tables.
DaySums todaySums(App& app);
// What is left of today's budget: the home screen's "Today left" and the lists' "FGS left
// today" are this one figure ("12%" for a budget of 40 and a net of 35).
std::string todayLeftText(App& app);

}  // namespace fg
