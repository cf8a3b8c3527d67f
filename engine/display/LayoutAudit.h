#pragma once
#include <string>
#include <vector>

#include "engine/display/Geometry.h"
#include "engine/display/Letterbox.h"

namespace eng {

class Node;
class Text;

// One way a drawn text fails its place on the screen.
struct LayoutIssue {
    enum class Kind {
        outsideBox,     // its glyphs reach past its own box
        cutByClip,      // a mask cuts it at the top, left or right (a list's bottom edge may cut rows)
        offScreen,      // part of it lies off the screen (wholly off-screen texts are parked, not drawn)
        overlap,        // it draws over another visible text
        partlyCovered,  // something opaque drawn above it hides part of it
        inBand,         // it shows in a letterbox band, outside the content area, unasked
    };
    Kind kind;
    const Text* text = nullptr;   // non-owning: valid while the tree is unchanged
    const Text* other = nullptr;  // non-owning: the text it overlaps, for overlap
    Bounds ink;                   // what the text draws, in content points
    Bounds place;  // its box, the clip, the screen, the other text's ink, the cover or the band

    // One line for a failure message: the kind, the texts, the font and the rectangles.
    std::string describe() const;
};

const char* kindName(LayoutIssue::Kind kind);

// Looks at every text the tree draws (shown, with some alpha, not wholly hidden by a mask or by
// something opaque drawn above it) and reports each one that leaves its box or the screen, is cut
// by a clip, is partly covered, or draws over another visible text. A pixel of slack is allowed on
// each side. Texts repeated at nearly the same place with the same words (a drawn shadow) are one.
// On a screen with letterbox bands, a text showing in a band is reported too; masks and clip
// rectangles show nothing in the bands (the renderer keeps them out), so a text they would carry
// there counts as cut by its clip.
std::vector<LayoutIssue> auditLayout(const Node& root, Bounds screen = {0, 0, 320, 480});
std::vector<LayoutIssue> auditLayout(const Node& root, const Letterbox& screen);

}  // namespace eng
