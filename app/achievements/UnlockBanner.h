#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace fg {

// The unlock banner as data: what is built and where, and the timed moves that the screen
// plays on timers outside the scenes' stashes, so the banner runs on across the scene change
// that follows an entry. Times are from the call; every target is absolute.

enum class BannerPart { plate, heading, text, icon, tag, titleText };
enum class BannerEasing { inOutQuad, outExpo, inExpo };

inline constexpr const char* kBannerHeading = "Achievement unlocked!";  // the same in every language
inline constexpr const char* kBannerPlateImage = "assets/fondoLilaLogo.png";
inline constexpr int64_t kBannerLifeMs = 6000;
inline constexpr double kBannerTitleLift = 80;

struct BannerObject {
    BannerPart part;
    std::string image;  // plate and icon
    std::string font;   // heading and text
    double fontSize = 0;
    double width = 0, height = 0;
    // Start: the plate's and icon's centre x, the heading's and text box's left edge x.
    double startX = 0;
    bool startIsLeftEdge = false;
    // The plate's and icon's centre y, the heading's and text box's top y.
    double y = 0;
    bool yIsTop = false;
};

struct BannerMove {
    int64_t atMs;
    BannerPart part;
    // x moves: the centre x to reach. Title moves (tag, titleText): the offset in y from the
    // object's resting place (the top of the screen for the tag's centre, the title bar's y for
    // the title text), -80 going up, 0 coming back.
    double to;
    int64_t durationMs;
    BannerEasing easing;
    bool removeWhenDone = false;
};

// The four objects, in the order they are built (the plate first, placed in front of everything).
std::vector<BannerObject> bannerObjects(const std::string& iconId);
// Every move, ordered by time.
std::vector<BannerMove> bannerTimeline();

}  // namespace fg
