#include "tools/check_translations/TextFit.h"

#include <memory>
#include <stdexcept>

#include <pango/pangocairo.h>

#include "app/core/Translations.h"

namespace fg {

namespace {

struct Face {
    const char* family;
    PangoWeight weight;
};

// The stand-in faces of the app's font names (the same mapping the app's fonts.conf makes).
Face faceFor(const std::string& font) {
    if (font == "Bariol" || font == "bariol") return {"Quicksand", PANGO_WEIGHT_NORMAL};
    if (font == "Bariol-Bold") return {"Quicksand", PANGO_WEIGHT_BOLD};
    if (font == "Bariol-Light") return {"Quicksand Light", PANGO_WEIGHT_NORMAL};  // its own family on Debian
    if (font == "alliewriting!") return {"Dancing Script", PANGO_WEIGHT_NORMAL};
    if (font == "nevis") return {"League Spartan", PANGO_WEIGHT_BOLD};
    throw std::invalid_argument("unknown font name '" + font + "'");
}

template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};

void unrefObject(PangoLayout* p) {
    g_object_unref(p);
}

}  // namespace

TextExtent measureWrappedText(const std::string& text, const std::string& font, double size, int width) {
    const Face face = faceFor(font);
    // A 1 x 1 surface is enough: only the layout's extents are wanted.
    std::unique_ptr<cairo_surface_t, Deleter<cairo_surface_t, cairo_surface_destroy>> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
    std::unique_ptr<cairo_t, Deleter<cairo_t, cairo_destroy>> cr(cairo_create(surface.get()));
    std::unique_ptr<PangoLayout, Deleter<PangoLayout, unrefObject>> layout(
        pango_cairo_create_layout(cr.get()));
    std::unique_ptr<PangoFontDescription, Deleter<PangoFontDescription, pango_font_description_free>> desc(
        pango_font_description_new());
    pango_font_description_set_family(desc.get(), face.family);
    pango_font_description_set_weight(desc.get(), face.weight);
    pango_font_description_set_absolute_size(desc.get(), size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), desc.get());
    pango_layout_set_width(layout.get(), width * PANGO_SCALE);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
    pango_layout_set_text(layout.get(), text.c_str(), static_cast<int>(text.size()));
    PangoRectangle logical{};
    pango_layout_get_pixel_extents(layout.get(), nullptr, &logical);
    return {logical.x + logical.width, logical.y + logical.height};
}

std::vector<std::string> checkTextBoxes(const nlohmann::json& table, const nlohmann::json& boxes) {
    std::vector<std::string> problems;
    if (!boxes.is_array()) return {"the box list is not a JSON array"};
    for (const auto& box : boxes) {
        const std::string key = box.at("key").get<std::string>();
        const std::string font = box.at("font").get<std::string>();
        const double size = box.at("size").get<double>();
        // A text the screen lets shrink fits when it fits at some size down to its floor.
        const double minSize = box.contains("minSize") ? box.at("minSize").get<double>() : size;
        const int width = box.at("width").get<int>();
        const auto& height = box.at("height");
        auto row = table.find(key);
        if (row == table.end() || !row->is_object()) {
            problems.push_back("box for '" + key + "': the table has no such key");
            continue;
        }
        for (const char* lang : Translations::kLanguages) {
            auto text = row->find(lang);
            if (text == row->end() || !text->is_string()) continue;  // reported by the table rules
            const int limit = height.is_object() ? height.at(lang).get<int>() : height.get<int>();
            double tried = size;
            TextExtent extent = measureWrappedText(text->get<std::string>(), font, size, width);
            while ((extent.height > limit || extent.width > width) && tried - 0.5 >= minSize) {
                tried -= 0.5;
                extent = measureWrappedText(text->get<std::string>(), font, tried, width);
            }
            if (extent.height > limit || extent.width > width) {
                problems.push_back(lang + std::string(": '") + key + "' takes " +
                                   std::to_string(extent.width) + " x " + std::to_string(extent.height) +
                                   " in " + font + " " + std::to_string(tried) + ", its box is " +
                                   std::to_string(width) + " x " + std::to_string(limit));
            }
        }
    }
    return problems;
}

}  // namespace fg

// Fontconfig keeps its font caches for the life of the process and never frees them; under
// LeakSanitizer (the sanitized build runs this checker and its tests) that is not our leak. Weak:
// a binary that also links the engine's renderer gets the renderer's, which says the same.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
