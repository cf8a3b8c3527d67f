/*
 * Drawing helpers that work on the caller's cairo context, plus a greyscale pass over finished
 * pixels. Shapes are built as the current path: roundedRect leaves one behind, and fillVertical
 * and insetShade paint it and keep it, so they can be chained before the caller clears it. Text
 * and emoji both go through makeLayout, whose result the caller must unref; drawText makes a new
 * layout for each size it tries, while drawEmoji makes one and scales it.
 */
#include "Paint.h"

#include <glib.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace media {

Rgb Rgb::mix(const Rgb& o, double t) const {
    // Linear per channel and not clamped, so t is expected in 0..1. A channel of 0.5 becomes 0.45
    // with darker(0.1) and 0.55 with lighter(0.1).
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t};
}
Rgb Rgb::darker(double amount) const {
    return mix({0, 0, 0}, amount);
}
Rgb Rgb::lighter(double amount) const {
    return mix(palette::white, amount);
}

Rgb colourNamed(const std::string& name) {
    if (name == "green") return palette::green;
    if (name == "lilac") return palette::lilac;
    if (name == "white") return palette::white;
    if (name == "grey") return palette::grey;
    throw std::runtime_error("unknown colour '" + name + "'");
}

std::string capitalised(const std::string& text) {
    if (text.empty()) return text;
    const char* s = text.c_str();
    gunichar first = g_utf8_get_char(s);
    char buf[8] = {};
    int n = g_unichar_to_utf8(g_unichar_totitle(first), buf);
    // The converted character may take a different number of bytes, and buf is filled without a
    // terminator, so n sets its length; the rest is copied from the second character on.
    return std::string(buf, n) + std::string(g_utf8_next_char(s));
}

void setColour(cairo_t* cr, const Rgb& c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius above half the shorter side would make the corner arcs overlap; a 40 by 10 box
    // asked for r = 8 gets 5.
    r = std::min({r, w / 2, h / 2});
    // Without a new sub-path, cairo would join any existing current point to the first arc with a
    // line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void fillVertical(cairo_t* cr, const Rgb& top, const Rgb& bottom, double y0, double y1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so only ours is dropped here.
    cairo_pattern_destroy(p);
}

void insetShade(cairo_t* cr, double x, double y, double w, double h) {
    (void)x;
    (void)w;
    cairo_save(cr);
    // The clip is undone by the restore below, but the path is not part of the saved state and
    // stays for the caller.
    cairo_clip_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.28);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void softShadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread, double alpha) {
    const int steps = 6;
    for (int i = steps; i >= 1; --i) {
        // Layers shrink from the full spread to a sixth of it. The middle lies under all six and
        // the rim under one, which makes the falloff; with alpha 0.3, six layers of 0.05 build up
        // to about 0.26.
        double grow = spread * i / steps;
        roundedRect(cr, x - grow, y - grow, w + 2 * grow, h + 2 * grow, r + grow);
        cairo_set_source_rgba(cr, 0, 0, 0, alpha / steps);
        cairo_fill(cr);
    }
}

namespace {

PangoLayout* makeLayout(cairo_t* cr, const std::string& text, const TextStyle& style, double size) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* fd = pango_font_description_new();
    pango_font_description_set_family(fd, style.family.c_str());
    pango_font_description_set_weight(fd, style.weight == Weight::bold    ? PANGO_WEIGHT_BOLD
                                          : style.weight == Weight::light ? PANGO_WEIGHT_LIGHT
                                                                          : PANGO_WEIGHT_NORMAL);
    // Absolute size is in Pango units and ignores font resolution, so 12 here means 12 units of
    // the context, whatever the screen's dpi.
    pango_font_description_set_absolute_size(fd, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, fd);
    pango_font_description_free(fd);
    pango_layout_set_text(layout, text.c_str(), -1);
    return layout;
}

// Lays the text out at `size`; true when it fits the box within `maxLines` lines.
bool layoutFits(PangoLayout* layout, double w, double h, int maxLines) {
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    // Ink is tested as well because glyphs can reach beyond their logical width.
    return logical.height <= h && logical.width <= w && ink.width <= w &&
           pango_layout_get_line_count(layout) <= maxLines;
}

void showCentred(cairo_t* cr, PangoLayout* layout, const TextStyle& style, double x, double y, double w,
                 double h) {
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    setColour(cr, style.colour);
    // Subtracting the logical origin cancels the offset Pango adds when it centres lines within a
    // set width.
    double left = style.alignLeft ? x - logical.x : x + (w - logical.width) / 2.0 - logical.x;
    cairo_move_to(cr, left, y + (h - logical.height) / 2.0 - logical.y);
    pango_cairo_show_layout(cr, layout);
}

}  // namespace

void drawText(cairo_t* cr, const std::string& text, const TextStyle& style, double x, double y, double w,
              double h) {
    // One line while the text stays readable; then two lines at word breaks; then whatever fits.
    for (double size = style.size; size >= style.size * 0.7; size -= 0.25) {
        PangoLayout* layout = makeLayout(cr, text, style, size);
        bool fits = layoutFits(layout, w, h, 1);
        if (fits) showCentred(cr, layout, style, x, y, w, h);
        g_object_unref(layout);
        if (fits) return;
    }
    // Wrapping starts again from the full size: 12-point text is tried on one line down to 8.5,
    // then on two lines from 12.
    for (double size = style.size; size >= 3; size -= 0.25) {
        PangoLayout* layout = makeLayout(cr, text, style, size);
        pango_layout_set_alignment(layout, style.alignLeft ? PANGO_ALIGN_LEFT : PANGO_ALIGN_CENTER);
        pango_layout_set_width(layout, static_cast<int>(w * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
        // The last size of the loop is accepted even if it does not fit, so overlong text is drawn
        // tiny, not dropped.
        bool fits = layoutFits(layout, w, h, 2) || size - 0.25 < 3;
        if (fits) {
            showCentred(cr, layout, style, x, y, w, h);
        }
        g_object_unref(layout);
        if (fits) return;
    }
}

void drawEmoji(cairo_t* cr, const std::string& emoji, double cx, double cy, double size, double alpha) {
    // Laid out large and scaled down to the wanted ink box, so every picture fills its square alike.
    TextStyle style;
    style.family = "Noto Color Emoji";
    style.weight = Weight::regular;
    const double layoutSize = 100;
    PangoLayout* layout = makeLayout(cr, emoji, style, layoutSize);
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    double iw = ink.width / double(PANGO_SCALE), ih = ink.height / double(PANGO_SCALE);
    double ix = ink.x / double(PANGO_SCALE), iy = ink.y / double(PANGO_SCALE);
    if (iw <= 0 || ih <= 0) {
        g_object_unref(layout);
        throw std::runtime_error("emoji '" + emoji + "' has no picture in the emoji font");
    }
    // The longer ink side sets the scale: ink of 120 by 100 with size 60 gives k = 0.5, a 60 by 50
    // picture. The translation below then puts the ink's centre, not the layout's, on (cx, cy).
    double k = size / std::max(iw, ih);
    cairo_save(cr);
    cairo_translate(cr, cx - (ix + iw / 2) * k, cy - (iy + ih / 2) * k);
    cairo_scale(cr, k, k);
    // Colour glyphs bring their own colours, so fading is done on the finished group as a whole
    // and not through the text source.
    if (alpha < 1.0) cairo_push_group(cr);
    cairo_move_to(cr, 0, 0);
    cairo_set_source_rgb(cr, 0, 0, 0);
    pango_cairo_show_layout(cr, layout);
    if (alpha < 1.0) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
    g_object_unref(layout);
}

void desaturate(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // The weights add up to 256, so the shift keeps white at 255. Being an average of
            // premultiplied channels, l cannot exceed alpha, and the pixel stays valid.
            uint32_t l = (r * 77 + g * 150 + b * 29) >> 8;
            row[x] = (a << 24) | (l << 16) | (l << 8) | l;
        }
    }
    // Tells cairo that the pixels changed behind its back, so later drawing uses the new ones.
    cairo_surface_mark_dirty(surface);
}

}  // namespace media
