#pragma once
#include <string>

#include "app/core/App.h"

namespace fg {

// Puts the tag 80 points above the top of the screen and the title text 80 points above the
// title bar's centre at once, then slides both to their places in 300 ms (a day step, a return
// from the calendar).
void dropTitleIn(App& app);

// The day label: the weekday's text, a blank, day "/" month ("Thu 5/3").
std::string dayLabel(const App& app, const LocalDate& date);

}  // namespace fg
