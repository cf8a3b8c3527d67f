#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/App.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"

namespace fg {

// Pulse scales: the big buttons of home, the lists, the calendar and the other-day screens pop to
// 1.2; the forms and wizards to 1.1.
inline constexpr double kPulseBig = 1.2;
inline constexpr double kPulseForm = 1.1;

// Scales to `scale` in 300 ms (in-out quadratic, after `delayMs`), then, 50 ms later, back to 1
// in 100 ms. Both moves go into the transition stash unless `stashed` is false (a pattern that
// must run on after its screen has gone).
void pulse(App& app, eng::Node& node, double scale, int64_t delayMs = 0, bool stashed = true,
           eng::Easing easing = eng::Easing::inOutQuad);
// Shrinks an object to a tenth in 100 ms, as the first step of a pop-in.
void shrinkToTenth(App& app, eng::Node& node, bool stashed = true);

// The release box of an icon button, worked out from the image's centre (X, Y) on the screen.
struct ReleaseBox {
    double xFrom, xTo;                 // multiples of X
    std::optional<double> yFrom, yTo;  // multiples of Y; absent: not tested
    bool yToBottom = false;            // from yFrom * Y down to the bottom of the screen
    double xMinus = 0, xPlus = 0;      // with xFrom = xTo = 1: X - xMinus to X + xPlus
    bool contains(double releaseX, double releaseY, double X, double Y) const;
};
// The boxes the screens use.
namespace boxes {
inline constexpr ReleaseBox wide{0.5, 1.5, 0.75, 1.2};          // meal and picker icons
inline constexpr ReleaseBox tile{1.0 / 3, 5.0 / 3, 0.75, 1.2};  // chooser tiles, Help, community
inline constexpr ReleaseBox plusOne{0.5, 1.5, 0.75, std::nullopt, true};
inline constexpr ReleaseBox tileX{1.0 / 3, 5.0 / 3};  // x only
inline constexpr ReleaseBox plusMinus70{1, 1, std::nullopt, std::nullopt, false, 70, 70};
}  // namespace boxes

struct IconButtonOptions {
    std::string image, pressedImage;
    double width = 0, height = 0;
    ReleaseBox box = boxes::wide;
    int sound = 0;                    // 0: none
    bool soundOnPress = false;        // the pickers play it on the press as well
    std::function<void()> onRelease;  // runs only for a release inside the box
};

// An image with a pressed image at the same place, pressed like every push control
// (eng::attachPress): while pressed inside the box the image goes nearly transparent (alpha 0.01,
// so it keeps the touch) and the pressed image shows; on the release or a cancel the sound plays
// and, if the release lies in the box, the action runs. In a scroll view a drag scrolls instead.
struct IconButton {
    eng::Handle<eng::Image> image, pressed;
};
IconButton iconButton(App& app, eng::Group& parent, double x, double y, IconButtonOptions options);

struct HintOptions {
    std::string bubble = "assets/bocadillo.png";  // or bocadilloGirado.png / bocadilloVerde.png
    double bubbleWidth = 170, bubbleHeight = 170;
    double x = 160, y = 240;
    std::string textKey;
    double fontSize = 13;
    double textWidth = 130;
    std::optional<double> pulseScale;  // pop in with the pulse
    int64_t displayMs = 3000;
    std::function<void()> onTimeUp;  // sets the bubble's settings flag, if it has one
};
// A speech bubble with a translated text. After its display time it fades out in 1000 ms. Its
// timer and fades stay out of the stashes: they run on, and onTimeUp runs, after the screen has
// gone; they touch only objects that still exist. Extra objects (a finger) join `group`.
eng::Handle<eng::Group> hintBubble(App& app, eng::Group& parent, HintOptions options);

// Notes in the settings that a first-time hint has been shown. A save that fails is logged, not
// told: nothing of the person's is lost, the hint only shows once more on a later start (and on a
// full disk the entry's own save, which is told, fails first).
void markHintShown(App& app, std::string_view flag);

}  // namespace fg
