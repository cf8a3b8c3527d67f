#pragma once
#include <string>
#include <vector>

namespace fg {

class Settings;

// What the Rewards tab shows, worked out from the settings box without drawing.

// One statistics line: the label's translation key and the value that follows it directly.
struct StatLine {
    const char* key;
    std::string value;
};
// The nine lines, top to bottom: completed achievements ("3/40 "), the most recent one, foods,
// days with a breakfast, a lunch, a dinner, an exercise, full days and pages unlocked.
std::vector<StatLine> statisticsLines(const Settings& settings);

// `gameCompleted` (the text of "Game completed") followed by share x 100 and " %", written with
// at most 14 significant digits: a share of 0.07 reads 7.
std::string completionText(const std::string& gameCompleted, double share);

// The tips switch's label: the text of "1 tip per period" while on, six blanks and the text of
// "Tips off" while off.
std::string tipsLabel(bool on, const std::string& onText, const std::string& offText);

// How far down the tab's content must reach so that its last line, at `lastBottom`, clears the
// tab bar when the view is scrolled to its bottom limit: the view's negative bottom padding
// otherwise keeps the last part of the content out of reach. `visibleBottom` is the tab bar's
// top in the view's own coordinates; `margin` the room left above it.
double rewardsContentBottom(double lastBottom, double viewHeight, double bottomPadding, double visibleBottom,
                            double margin);

}  // namespace fg
