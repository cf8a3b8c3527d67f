#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Geometry.h"

namespace eng {

class Node;
class Image;

// How text is laid out, as far as measuring needs to know.
enum class TextAlign { left, centre, right };

// The one fitting rule for a text that has a box or a width: it wraps at word boundaries (never
// inside a word), shrinks step by step down to `minSize` until it fits, and only then is cut with
// an ellipsis (a word wider than the box ends in "…", lines beyond the box's height are dropped
// and the last one kept ends in "…").
struct TextStyle {
    std::string font = "Bariol";
    double size = 14;
    // 0: one line as wide as the text. Otherwise the text wraps inside this width (or, with
    // oneLine, stays one line no wider than it).
    double boxWidth = 0;
    TextAlign align = TextAlign::left;
    // 0: as high as the wrapped text. Only with a boxWidth.
    double boxHeight = 0;
    // The smallest size fitting may shrink the text to; 0 (or the size itself): it never shrinks.
    double minSize = 0;
    // A label: one line that is shrunk and then ellipsized to fit boxWidth, never wrapped.
    bool oneLine = false;

    double floorSize() const { return minSize > 0 && minSize < size ? minSize : size; }
    bool fits() const { return boxWidth > 0; }
    bool operator==(const TextStyle&) const = default;
};

// What fitting made of a text, in points of the text's own frame with its box's top left at (0, 0).
struct TextFitting {
    double size = 0;  // the size it is drawn at
    Size extent;      // the laid-out lines (the box's width when wrapped)
    Bounds ink;       // what the glyphs really cover
    int lines = 0;
    bool shrunk = false;
    bool ellipsized = false;
};

// Answers text sizes; the renderer implements it with the real fonts.
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    virtual Size measure(const std::string& text, const TextStyle& style) = 0;
    // What the fitting rule makes of a text. A measurer that does not fit (a test's stand-in)
    // answers the text as it is, its ink filling its extent.
    virtual TextFitting fit(const std::string& text, const TextStyle& style) {
        TextFitting f;
        f.size = style.size;
        f.extent = measure(text, style);
        f.ink = {0, 0, f.extent.width, f.extent.height};
        f.lines = 1;
        return f;
    }
};

// Answers facts about image files; the renderer implements it from its decoded-image cache.
class ImageSource {
  public:
    virtual ~ImageSource() = default;
    // Size in content points (a "@2x" file counts half); {0, 0} when the file cannot be read.
    virtual Size naturalSize(const std::string& path) = 0;
    // Grey level 0..1 of an image at a point given in its own points; 0 outside or unreadable.
    virtual double greyAt(const std::string& path, Point p) = 0;
    // Opacity 0..1 of an image at a point given in its own points; 0 outside or unreadable.
    virtual double alphaAt(const std::string& /*path*/, Point /*p*/) { return 0; }
    // Called when an object joins the tree: a mask is decoded now, an image begun on a worker, so
    // that the first frame that shows it waits little or not at all (and one that does not show
    // it, not at all).
    virtual void prepare(const std::string& path, bool asMask) { (void)path, (void)asMask; }
    // The same for an image object, whose place in the tree is known: its picture for that place
    // may be made beside the building of the screen as well.
    virtual void prepareImage(const Image& image);
};

// What every node of one tree shares: the services above, whether anything changed since the last
// drawing, and a place where removed nodes wait until the current event has been handled, so that
// a listener may remove its own object.
class DisplayContext {
  public:
    TextMeasurer* measurer = nullptr;  // non-owning; may be null (sizes are then 0)
    ImageSource* images = nullptr;     // non-owning; may be null

    void markChanged() { changed_ = true; }
    bool changed() const { return changed_; }
    void clearChanged() { changed_ = false; }

    void bury(std::unique_ptr<Node> node);
    // Frees every removed node; called between events, never inside a handler.
    void collectGarbage();
    ~DisplayContext();

  private:
    bool changed_ = true;
    std::vector<std::unique_ptr<Node>> graveyard_;
};

}  // namespace eng
