#pragma once
#include <cstdint>

namespace fg {

class App;

// Slides the chrome's tag and title text into the title bar (the tag's top on the top of the
// screen, the title text 8 points below the bar's centre) or 100 points above it, in `ms`
// (in-out quadratic, in the transition stash); 0 ms places them at once.
void slideTitle(App& app, bool shown, int64_t ms);

// Where slideTitle rests the tag's centre and the title text, shown or hidden.
double tagRestY(bool shown);
double titleRestY(bool shown);

}  // namespace fg
