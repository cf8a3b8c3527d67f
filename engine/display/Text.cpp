/*
 * Holds a text with its style and measures it lazily. Setters that affect layout go through
 * relayout(), which drops the cached fitting; the next fitting() call asks the context's measurer
 * again. localBounds() builds on that result, so merely reading a width can trigger measuring.
 * keepBeside() depends on this: it reads a label's bounds, limits its width, then reads the fresh
 * bounds to correct its position.
 */
#include "engine/display/Text.h"

#include <algorithm>

#include "engine/display/Group.h"

namespace eng {

Text::Text(Kind kind, std::string text, std::string font, double size, double boxWidth, double boxHeight,
           TextAlign align, Color color)
    : Node(kind), text_(std::move(text)), color_(color) {
    style_.font = std::move(font);
    style_.size = size;
    style_.boxWidth = boxWidth;
    // A height counts only together with a width; without one it is dropped, as in setBox().
    style_.boxHeight = boxWidth > 0 ? boxHeight : 0;
    style_.align = align;
}

Text::Text(std::string text, std::string font, double size, Color color)
    : Text(Kind::text, std::move(text), std::move(font), size, 0, 0, TextAlign::left, color) {}

Text::Text(std::string text, std::string font, double size, double boxWidth, double boxHeight,
           TextAlign align, Color color)
    : Text(Kind::text, std::move(text), std::move(font), size, boxWidth, boxHeight, align, color) {}

void Text::relayout() {
    fitting_.reset();
    changed();
}

void Text::setText(std::string text) {
    // An unchanged text keeps its cached fitting and its version number, so setting it repeatedly
    // costs no new layout.
    if (text == text_) return;
    text_ = std::move(text);
    relayout();
}

void Text::setFont(std::string font, double size) {
    style_.font = std::move(font);
    style_.size = size;
    relayout();
}

void Text::setAlign(TextAlign align) {
    style_.align = align;
    relayout();
}

void Text::setColor(Color c) {
    color_ = c;
    // Colour does not affect layout, so the cached fitting stays.
    changed();
}

void Text::setMinSize(double size) {
    style_.minSize = size;
    relayout();
}

void Text::setBox(double width, double height) {
    style_.oneLine = false;
    style_.boxWidth = std::max(0.0, width);
    style_.boxHeight = width > 0 ? std::max(0.0, height) : 0;
    relayout();
}

void Text::setMaxWidth(double width) {
    style_.oneLine = width > 0;
    style_.boxWidth = std::max(0.0, width);
    style_.boxHeight = 0;
    relayout();
}

TextFitting Text::fitting() const {
    if (!fitting_) {
        if (!context() || !context()->measurer) {
            TextFitting none;
            none.size = style_.size;
            none.extent = {style_.boxWidth, style_.boxHeight};
            return none;
        }
        fitting_ = context()->measurer->fit(text_, style_);
    }
    return *fitting_;
}

Size Text::measured() const {
    return fitting().extent;
}

Bounds Text::localBounds() const {
    Size s = measured();
    // For a one-line text boxWidth is a limit, not a size: a label 90 wide with a maximum of 150
    // stays 90 wide.
    if (style_.boxWidth > 0 && !style_.oneLine) s.width = style_.boxWidth;
    if (style_.boxHeight > 0) s.height = style_.boxHeight;
    return {-s.width / 2, -s.height / 2, s.width, s.height};
}

EmbossedText::EmbossedText(std::string text, std::string font, double size, Color color)
    : Text(Kind::embossedText, std::move(text), std::move(font), size, 0, 0, TextAlign::left, color) {}

EmbossedText::EmbossedText(std::string text, std::string font, double size, double boxWidth, double boxHeight,
                           TextAlign align, Color color)
    : Text(Kind::embossedText, std::move(text), std::move(font), size, boxWidth, boxHeight, align, color) {}

void EmbossedText::setHighlight(Color c) {
    highlight_ = c;
    changed();
}

void EmbossedText::setShadow(Color c) {
    shadow_ = c;
    changed();
}

void keepBeside(Text& label, const Node& figure, double gap) {
    const Bounds fig = figure.contentBounds();
    const Bounds before = label.contentBounds();
    // The label's anchor marks the end that stays (a long label may reach past the figure's
    // centre, so where it lies says nothing); a centred label is told by the centres.
    const bool figureRight =
        label.anchorX() < 0 || (label.anchorX() == 0 && fig.centre().x > before.centre().x);
    const double farEdge = figureRight ? before.x : before.x + before.width;
    const double nearEdge = figureRight ? fig.x - gap : fig.x + fig.width + gap;
    const double scale = label.localToContent().a;  // content points per label point
    // A zero or mirrored scale gives no usable width to divide by, so the label is left untouched.
    if (scale <= 0) return;
    // The floor of 1 matters when the figure leaves no room: a maximum width of 0 would lift the
    // limit altogether.
    label.setMaxWidth(std::max(1.0, (figureRight ? nearEdge - farEdge : farEdge - nearEdge) / scale));
    // The width changed around the anchor: move the label back so its far end stays put.
    const Bounds after = label.contentBounds();
    // The anchor is a fixed offset from the centre, so a narrower label shrinks towards its
    // centre. At scale 1, a label from 20 to 220 cut to 150 wide spans 45 to 195; the shift of 20
    // - 45 = -25 restores its left end.
    const double shift = figureRight ? farEdge - after.x : farEdge - (after.x + after.width);
    // The shift is in content points but x is in the parent's, hence the division. A label with no
    // parent is its own root, so its factor is 1.
    const double parentScale = label.parent() ? label.parent()->localToContent().a : 1;
    if (parentScale > 0) label.setX(label.x() + shift / parentScale);
}

}  // namespace eng
