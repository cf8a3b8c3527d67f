#pragma once
#include <cstdint>

namespace fg {

class App;

// Slides the chrome's tag and title text into the title bar (the tag's top on the top of the
// stage, the title text 8 points below the bar's centre) or 100 points above the screen's top edge
// (parkedTagY), in `ms` (in-out quadratic, in the transition stash); 0 ms places them at once.
void slideTitle(App& app, bool shown, int64_t ms);

// Where slideTitle rests the tag's centre and the title text, shown or hidden.
double tagRestY(const App& app, bool shown);
double titleRestY(const App& app, bool shown);

}  // namespace fg
