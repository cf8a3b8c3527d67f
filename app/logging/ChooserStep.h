#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/core/App.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"

namespace fg {

// Scene changes between the chooser's steps.
inline constexpr int64_t kStepSlideMs = 400;

// The ribbon of a chooser step with its two lines, built off the right edge and slid in on enter.
struct StepRibbon {
    eng::Handle<eng::Image> ribbon;
    eng::Handle<eng::Text> line1, line2;
};
StepRibbon buildRibbon(App& app, eng::Group& view, const std::string& image, const std::string& line1,
                       const std::string& line2);
// Sets a ribbon line, shrunk to fit the ribbon.
void setRibbonLine(eng::Text& line, const std::string& text);

// What every step does on enter: the tab bar hidden, the back button shown in front, the ribbon
// slid in (stashed). On exit: the tag and the title text parked above the screen, transitions
// cancelled.
void enterChooserStep(App& app, const StepRibbon& ribbon);
void exitChooserStep(App& app);

// Sets a one-line text to `size`, shrinking (to `minSize`) and then ellipsizing to stay within `width`.
void fitLine(eng::Text& line, double width, double size, double minSize = 9);

// Fits a text into a box by the engine's rule (words whole, shrinking to `minSize`, then "…"),
// its box then as high as the lines it takes, so a text placed by its centre stays centred.
void fitToBox(eng::Text& text, double width, double height, double minSize = 9);

// The grid of green tiles of the subcategory and cooking steps: the i-th label in its tile, each
// tile an icon button with the chooser's release box and the step's sound.
void labelTiles(App& app, eng::Group& view, const std::vector<std::string>& labels, int sound,
                std::function<void(const std::string&)> onPick);

}  // namespace fg
