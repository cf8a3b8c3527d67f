#include "engine/display/Text.h"

namespace eng {

Text::Text(Kind kind, std::string text, std::string font, double size, double boxWidth, double boxHeight,
           TextAlign align, Color color)
    : Node(kind),
      text_(std::move(text)),
      style_{std::move(font), size, boxWidth, align},
      boxHeight_(boxHeight),
      color_(color) {}

Text::Text(std::string text, std::string font, double size, Color color)
    : Text(Kind::text, std::move(text), std::move(font), size, 0, 0, TextAlign::left, color) {}

Text::Text(std::string text, std::string font, double size, double boxWidth, double boxHeight,
           TextAlign align, Color color)
    : Text(Kind::text, std::move(text), std::move(font), size, boxWidth, boxHeight, align, color) {}

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    measured_.reset();
    changed();
}

void Text::setFont(std::string font, double size) {
    style_.font = std::move(font);
    style_.size = size;
    measured_.reset();
    changed();
}

void Text::setAlign(TextAlign align) {
    style_.align = align;
    measured_.reset();
    changed();
}

void Text::setColor(Color c) {
    color_ = c;
    changed();
}

Size Text::measured() const {
    if (!measured_) {
        if (!context() || !context()->measurer) return {style_.boxWidth, boxHeight_};
        measured_ = context()->measurer->measure(text_, style_);
    }
    return *measured_;
}

Bounds Text::localBounds() const {
    Size s = measured();
    if (style_.boxWidth > 0) s.width = style_.boxWidth;
    if (boxHeight_ > 0) s.height = boxHeight_;
    return {-s.width / 2, -s.height / 2, s.width, s.height};
}

EmbossedText::EmbossedText(std::string text, std::string font, double size, Color color)
    : Text(Kind::embossedText, std::move(text), std::move(font), size, 0, 0, TextAlign::left, color) {}

EmbossedText::EmbossedText(std::string text, std::string font, double size, double boxWidth, double boxHeight,
                           TextAlign align, Color color)
    : Text(Kind::embossedText, std::move(text), std::move(font), size, boxWidth, boxHeight, align, color) {}

}  // namespace eng
