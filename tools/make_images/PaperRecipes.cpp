// Paper, shadows and masks: the notebook and its page-curl book, and the scroll views' masks.
#include <cmath>
#include <stdexcept>

#include "Paint.h"
#include "Recipes.h"

namespace media {
namespace {

const Rgb paperColour{0.99, 0.98, 0.94};
const Rgb ruleColour{0.62, 0.74, 0.9};
const Rgb marginColour{0.93, 0.5, 0.5};

void ruledLines(cairo_t* cr, double x0, double x1, double y0, double y1, double step, double alpha) {
    for (double y = y0; y <= y1; y += step) {
        cairo_move_to(cr, x0, y + 0.5);
        cairo_line_to(cr, x1, y + 0.5);
    }
    setColour(cr, ruleColour, alpha);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void verticalLine(cairo_t* cr, double x, double y0, double y1, const Rgb& c, double alpha) {
    cairo_move_to(cr, x, y0);
    cairo_line_to(cr, x, y1);
    setColour(cr, c, alpha);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void holes(cairo_t* cr, double x, double y0, double y1, double step) {
    for (double y = y0; y <= y1; y += step) {
        cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
        setColour(cr, Rgb{0.86, 0.85, 0.88});
        cairo_fill_preserve(cr);
        setColour(cr, palette::grey, 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

void paper(cairo_t* cr, const ImageEntry& e, const RenderContext&) {
    double w = e.width, h = e.height;
    std::string kind = e.arg("kind");
    if (kind == "page" || kind == "back") {
        bool back = kind == "back";
        cairo_rectangle(cr, 0, 0, w, h);
        setColour(cr, back ? paperColour.darker(0.06) : paperColour);
        cairo_fill(cr);
        // the page text starts 75 points down (its box is 400 high), lines follow its rhythm
        ruledLines(cr, 0, w, 92, h - 30, 20, back ? 0.25 : 0.7);
        verticalLine(cr, back ? w - 14 : 14, 0, h, marginColour, back ? 0.25 : 0.7);
        if (back) {  // shading that deepens towards the fold at its left edge
            cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
            cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.18);
            cairo_pattern_add_color_stop_rgba(p, 0.35, 0, 0, 0, 0.0);
            cairo_rectangle(cr, 0, 0, w, h);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
        cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
        setColour(cr, palette::grey, 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    } else if (kind == "notebook4") {
        cairo_rectangle(cr, 0, 0, w, h);
        setColour(cr, paperColour);
        cairo_fill(cr);
        ruledLines(cr, 0, w, 120, h - 20, 24, 0.7);
        verticalLine(cr, 44, 0, h, marginColour, 0.8);
        holes(cr, 20, 80, h - 60, 90);
    } else if (kind == "notebook") {
        // a lilac cover around the pages of the book, its rings on the left
        cairo_rectangle(cr, 0, 0, w, h);
        setColour(cr, Rgb{0.96, 0.96, 0.96});
        cairo_fill(cr);
        double top = (h - 480) / 2 + 12, bottom = (h + 480) / 2 - 12;
        roundedRect(cr, 2, top, w - 4, bottom - top, 12);
        fillVertical(cr, palette::lilac.lighter(0.1), palette::lilac.darker(0.1), top, bottom);
        cairo_new_path(cr);
        for (int i = 3; i >= 1; --i) {  // edges of the pages underneath
            cairo_rectangle(cr, 2 + i * 2.5, top + 10 + i * 1.5, 292, bottom - top - 20);
            setColour(cr, i % 2 ? paperColour.darker(0.1) : paperColour);
            cairo_fill_preserve(cr);
            setColour(cr, palette::grey, 0.6);
            cairo_set_line_width(cr, 0.6);
            cairo_stroke(cr);
        }
        for (double y = top + 30; y < bottom - 20; y += 34) {
            cairo_arc(cr, 6, y, 6, 0, 2 * M_PI);
            setColour(cr, Rgb{0.78, 0.78, 0.82});
            cairo_fill_preserve(cr);
            setColour(cr, Rgb{0.45, 0.45, 0.5});
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    } else {
        throw std::runtime_error("unknown paper kind " + kind);
    }
}

void horizontalFade(cairo_t* cr, double w, double h, double leftAlpha, double rightAlpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, leftAlpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, rightAlpha);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void shadow(cairo_t* cr, const ImageEntry& e, const RenderContext&) {
    double w = e.width, h = e.height;
    std::string kind = e.arg("kind");
    if (kind == "basic" || kind == "curl") {
        if (kind == "basic") {
            horizontalFade(cr, w, h, 0.45, 0.0);
        } else {
            horizontalFade(cr, w, h, 0.0, 0.5);
        }
        // The strip is drawn a little taller than the page it lies along: its ends fade out over
        // that overhang, so no shadow floats beyond the page.
        cairo_pattern_t* ends = cairo_pattern_create_linear(0, 0, 0, h);
        const double fade = 22.0 / 460;
        cairo_pattern_add_color_stop_rgba(ends, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(ends, fade, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(ends, 1 - fade, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(ends, 1, 0, 0, 0, 0);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
        cairo_set_source(cr, ends);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_pattern_destroy(ends);
    } else if (kind == "back") {
        // Lies under the turned page and shows only beyond its outer edge: light, and soft
        // enough that its steps do not show.
        const double inset = 20, spread = 14;
        const int steps = 28;
        for (int i = steps; i >= 1; --i) {
            const double grow = spread * i / steps;
            roundedRect(cr, inset - grow, inset - grow, w - 2 * (inset - grow), h - 2 * (inset - grow),
                        8 + grow);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.22 / steps);
            cairo_fill(cr);
        }
        roundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, 8);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.1);
        cairo_fill(cr);
    } else {
        throw std::runtime_error("unknown shadow kind " + kind);
    }
}

// White shows, black hides. The edge is kept black, as the display clamps a mask to its border.
void scrollMask(cairo_t* cr, const ImageEntry& e, const RenderContext&) {
    double w = e.width, h = e.height, border = 4, fade = 12;
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, border, 0, h - border);
    double f = fade / (h - 2 * border);
    cairo_pattern_add_color_stop_rgb(p, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgb(p, f, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 1 - f, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 1, 0, 0, 0);
    cairo_rectangle(cr, border, border, w - 2 * border, h - 2 * border);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// The page-curl mask: its left half shows and its right half hides, so that placed with its centre
// on the fold line it shows a page on the near side of the fold only.
void pageMask(cairo_t* cr, const ImageEntry& e, const RenderContext&) {
    double w = e.width, h = e.height, border = 4;
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill(cr);
    cairo_rectangle(cr, border, border, w / 2 - border, h - 2 * border);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

}  // namespace

void addPaperRecipes(std::map<std::string, Recipe>& t) {
    t["paper"] = paper;
    t["shadow"] = shadow;
    t["scrollMask"] = scrollMask;
    t["pageMask"] = pageMask;
}

}  // namespace media
