#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fg {

// The size a text takes when wrapped at word boundaries into a given width, in points of the
// 320 x 480 content (one point = one pixel at scale 1).
struct TextExtent {
    int width = 0;
    int height = 0;
};

// Lays out `text` with Pango in the face that stands in for the app's font name ("Bariol",
// "bariol", "Bariol-Bold", "Bariol-Light", "alliewriting!", "nevis") at `size` points, wrapped into
// `width` points. Throws std::invalid_argument for a font name the app does not use.
TextExtent measureWrappedText(const std::string& text, const std::string& font, double size, int width);

// Checks the long texts against their boxes. `boxes` is an array of
// { "key", "font", "size", "width", "height" } where "height" is a number or an object with one
// number per language code, and an optional "minSize", the floor the screen lets the text shrink
// to (the app's fitting rule), at which it may fit instead. One message per text that does not fit (too high,
// or a word wider than the box) and per box that names a key the table lacks.
std::vector<std::string> checkTextBoxes(const nlohmann::json& table, const nlohmann::json& boxes);

}  // namespace fg
