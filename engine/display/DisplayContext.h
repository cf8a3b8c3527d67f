#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Geometry.h"

namespace eng {

class Node;

// How text is laid out, as far as measuring needs to know.
enum class TextAlign { left, centre, right };

struct TextStyle {
    std::string font = "Bariol";
    double size = 14;
    // 0: one line as wide as the text. Otherwise the text wraps inside this width.
    double boxWidth = 0;
    TextAlign align = TextAlign::left;

    bool operator==(const TextStyle&) const = default;
};

// Answers text sizes; the renderer implements it with the real fonts.
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    virtual Size measure(const std::string& text, const TextStyle& style) = 0;
};

// Answers facts about image files; the renderer implements it from its decoded-image cache.
class ImageSource {
  public:
    virtual ~ImageSource() = default;
    // Size in content points (a "@2x" file counts half); {0, 0} when the file cannot be read.
    virtual Size naturalSize(const std::string& path) = 0;
    // Grey level 0..1 of an image at a point given in its own points; 0 outside or unreadable.
    virtual double greyAt(const std::string& path, Point p) = 0;
    // Decodes an image (or a mask) now, when its object joins the tree, so that the first frame
    // that shows it does not wait for it.
    virtual void prepare(const std::string& path, bool asMask) { (void)path, (void)asMask; }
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
