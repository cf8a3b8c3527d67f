#pragma once
#include <optional>
#include <string>

#include "engine/display/Color.h"
#include "engine/display/DisplayContext.h"
#include "engine/display/Node.h"

namespace eng {

// A text in one font and colour: one line, or wrapped in a box of a given width (and, when given,
// height). Leading blanks and "\n" are kept as written. A text with a box, or a one-line text
// given a maximum width, follows the fitting rule of TextStyle: wrap at words, shrink down to its
// floor size (only when the screen sets one), then ellipsize.
class Text : public Node {
  public:
    Text(std::string text, std::string font, double size, Color color = Color::black());
    // A wrapped text in a box; boxHeight 0 means as high as the wrapped text.
    Text(std::string text, std::string font, double size, double boxWidth, double boxHeight,
         TextAlign align = TextAlign::left, Color color = Color::black());

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setFont(std::string font, double size);
    void setAlign(TextAlign align);
    const Color& color() const { return color_; }
    void setColor(Color c);
    double boxHeight() const { return style_.boxHeight; }
    // Lets fitting shrink the text down to `size` points before it ellipsizes it.
    void setMinSize(double size);
    // Wraps the text in a box (height 0: as high as the wrapped text).
    void setBox(double width, double height);
    // Keeps a one-line text (a label) no wider than `width`: it shrinks to its floor, then ends in
    // "…". 0 lets it be as wide as it is.
    void setMaxWidth(double width);

    // The laid-out size of the text itself (the box's width when wrapped).
    Size measured() const;
    // What the fitting rule made of it (size drawn at, lines, ink, shortened or not).
    TextFitting fitting() const;
    // The object's size: the box where one is given, else the measured text.
    Bounds localBounds() const override;

  protected:
    Text(Kind kind, std::string text, std::string font, double size, double boxWidth, double boxHeight,
         TextAlign align, Color color);

  private:
    void relayout();

    std::string text_;
    TextStyle style_;
    Color color_;
    mutable std::optional<TextFitting> fitting_;  // cleared on every change that moves the layout
};

// A text with a light highlight one point below and a dark shadow one point above, the look of a
// label pressed into the surface.
class EmbossedText : public Text {
  public:
    EmbossedText(std::string text, std::string font, double size, Color color = Color::black());
    EmbossedText(std::string text, std::string font, double size, double boxWidth, double boxHeight,
                 TextAlign align = TextAlign::left, Color color = Color::black());

    const Color& highlight() const { return highlight_; }
    const Color& shadow() const { return shadow_; }
    void setHighlight(Color c);
    void setShadow(Color c);

  private:
    Color highlight_ = Color::rgb(1, 1, 1, 0.8);
    Color shadow_ = Color::rgb(0, 0, 0, 0.5);
};

// Keeps a one-line label clear of a figure beside it (both placed already, unrotated): the label
// reaches no nearer than `gap` points to the figure's facing edge. Its other end, the one its
// anchor is on, stays where it is; within that width it shrinks (to its floor) and ellipsizes.
void keepBeside(Text& label, const Node& figure, double gap);

}  // namespace eng
