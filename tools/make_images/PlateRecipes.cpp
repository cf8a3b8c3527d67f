// Plates, buttons, ribbons and bands: the app's rounded surfaces in its green and lilac.
#include <cmath>

#include "Paint.h"
#include "Recipes.h"

namespace media {
namespace {

// The width is ignored: corners follow the height until the cap takes over. A height of 40 gives
// 12.8, and from 50 upwards the radius stays 16.
double radiusFor(double, double h) {
    return std::min(h * 0.32, 16.0);
}

// A solid plate for white text: gentle top light, a darker rim, optionally an inner light rim.
void plate(cairo_t* cr, const ImageEntry& e, const RenderContext&) {
    double w = e.width, h = e.height, r = radiusFor(w, h);
    Rgb c = colourNamed(e.arg("col"));
    // Inset by half the 1.5 line width, so the outer edge of the rim lands exactly on the image
    // border instead of being cut off.
    roundedRect(cr, 0.75, 0.75, w - 1.5, h - 1.5, r);
    // The rim stroked next uses the same path, so this relies on fillVertical leaving the path in
    // place after filling.
    fillVertical(cr, c.lighter(0.12), c.darker(0.06), 0, h);
    setColour(cr, c.darker(0.18));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    if (e.arg("big") == "1") {
        // The floor of 2 keeps small plates rounded: a height of 10 has radius 3.2, which would
        // shrink to 0.2 here.
        roundedRect(cr, 4, 4, w - 8, h - 8, std::max(r - 3, 2.0));
        setColour(cr, palette::white, 0.45);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // a thin shine along the top edge
    roundedRect(cr, 3, 2, w - 6, h * 0.38, std::max(r - 2, 2.0));
    setColour(cr, palette::white, 0.12);
    cairo_fill(cr);
}

// A light button for coloured labels; pressed, it deepens and looks pushed in.
void button(cairo_t* cr, const ImageEntry& e, const RenderContext&) {
    double w = e.width, h = e.height, r = std::min(h * 0.3, 14.0);
    bool down = e.arg("state") == "down";
    std::string name = e.arg("col");
    // White has no hue to shade from, so its rim and pressed fill are derived from lilac, while
    // the resting face uses fixed near-white colours.
    Rgb c = name == "white" ? palette::lilac : colourNamed(name);
    Rgb fillTop = name == "white" ? palette::white : c.lighter(0.82);
    Rgb fillBottom = name == "white" ? Rgb{0.96, 0.96, 0.98} : c.lighter(0.68);
    if (down) {
        // Pressing reverses the gradient: a coloured button goes from 0.82 over 0.68 to 0.5 over
        // 0.62, so the darker end moves to the top.
        fillTop = c.lighter(name == "white" ? 0.78 : 0.5);
        fillBottom = c.lighter(name == "white" ? 0.86 : 0.62);
    }
    // Drawn before the face so that the face covers all but its edges; a pressed button casts
    // none.
    if (!down) softShadow(cr, 2, 3, w - 4, h - 4, r, 1.5, 0.18);
    double off = down ? 1.0 : 0.0;
    // The face ends at h - 2, or h - 1 when pressed. Half of the 2-unit rim is added to that, so
    // the pressed button just reaches the bottom of the image.
    roundedRect(cr, 1.5, 1.5 + off, w - 3, h - 3.5, r);
    fillVertical(cr, fillTop, fillBottom, 0, h);
    if (down) insetShade(cr, 0, 1.5, w, h);
    setColour(cr, name == "white" ? c.lighter(0.45) : c.darker(down ? 0.22 : 0.05));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Handles "plain" and "solid" with early returns; any other state falls through to the light,
// outlined disc, which is drawn raised unless the state is "down".
void disc(cairo_t* cr, const ImageEntry& e, const RenderContext&) {
    double w = e.width, h = e.height, d = std::min(w, h) - 3, cx = w / 2, cy = h / 2;
    Rgb c = colourNamed(e.arg("col"));
    std::string state = e.arg("state");
    auto circle = [&](double inset, double dy = 0) {
        // cairo_arc joins an existing current point to its start with a line, so the old path has
        // to go before each circle.
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy + dy, d / 2 - inset, 0, 2 * M_PI);
    };
    if (state == "plain") {
        circle(0);
        fillVertical(cr, c.lighter(0.06), c.darker(0.04), 0, h);
        // There is no outline to stroke here, so the path kept by the fill is dropped.
        cairo_new_path(cr);
        return;
    }
    if (state == "solid") {
        circle(0);
        fillVertical(cr, c.lighter(0.12), c.darker(0.08), 0, h);
        setColour(cr, c.darker(0.2));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        circle(d * 0.06);
        setColour(cr, palette::white, 0.85);
        cairo_set_line_width(cr, d * 0.025 + 1);
        cairo_stroke(cr);
        return;
    }
    bool down = state == "down";
    circle(0, down ? 0.8 : 0);
    fillVertical(cr, down ? c.lighter(0.4) : c.lighter(0.7), down ? c.lighter(0.55) : c.lighter(0.5), 0, h);
    if (down) insetShade(cr, 0, cy - d / 2, w, d);
    setColour(cr, c.darker(down ? 0.25 : 0.05));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void ring(cairo_t* cr, const ImageEntry& e, const RenderContext&) {
    double w = e.width, h = e.height;
    Rgb c = colourNamed(e.arg("col"));
    cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - 2, 0, 2 * M_PI);
    setColour(cr, c, 0.12);
    // Preserving the path lets the same circle serve for the faint tint and then for the
    // full-strength outline.
    cairo_fill_preserve(cr);
    setColour(cr, c);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// Rounded on the left only: it sits flush against the right edge of the screen.
void band(cairo_t* cr, const ImageEntry& e, const RenderContext&) {
    double w = e.width, h = e.height, r = h * 0.42;
    Rgb c = colourNamed(e.arg("col"));
    // Starts and ends at x = w, so the right side runs along the image border with square corners.
    cairo_move_to(cr, w, 1);
    cairo_line_to(cr, r + 1, 1);
    // The negative arcs turn from the top to the left side, then from the left to the bottom. A
    // height of 50 gives radius 21 and leaves a straight piece of 6 units between them.
    cairo_arc_negative(cr, r + 1, r + 1, r, -M_PI / 2, -M_PI);
    cairo_line_to(cr, 1, h - r - 1);
    cairo_arc_negative(cr, r + 1, h - r - 1, r, M_PI, M_PI / 2);
    cairo_line_to(cr, w, h - 1);
    cairo_close_path(cr);
    fillVertical(cr, c.lighter(0.1), c.darker(0.08), 0, h);
    setColour(cr, c.darker(0.2));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void bar(cairo_t* cr, const ImageEntry& e, const RenderContext&) {
    double w = e.width, h = e.height;
    Rgb c = colourNamed(e.arg("col"));
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, c.lighter(0.15), c.darker(0.1), 0, h);
    // Without this the bar's full rectangle would still be in the path, and the white sheen would
    // cover all of it rather than the upper 45%.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, h * 0.45);
    setColour(cr, palette::white, 0.1);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, h - 1.5, w, 1.5);
    setColour(cr, c.darker(0.3));
    cairo_fill(cr);
}

// A banner that slides in from the right: notched tail on the left, rounded head on the right.
void ribbon(cairo_t* cr, const ImageEntry& e, const RenderContext&) {
    // The band takes the middle 80% of the height, leaving room below for the tab. A height of 50
    // gives top 5, bottom 45, notch 15 and a head radius of 20.
    double w = e.width, h = e.height, notch = h * 0.3, top = h * 0.1, bottom = h * 0.9;
    double r = (bottom - top) / 2;
    Rgb c = colourNamed(e.arg("col"));
    // the folded tab behind the head, a darker triangle under its lower edge
    cairo_move_to(cr, notch + 2, bottom);
    cairo_line_to(cr, notch + 2 + h * 0.18, h - 1);
    cairo_line_to(cr, notch + 2 + h * 0.18, bottom);
    cairo_close_path(cr);
    setColour(cr, c.darker(0.35));
    cairo_fill(cr);
    cairo_move_to(cr, 1, top);
    cairo_line_to(cr, w - r - 1, top);
    // The half circle is centred at mid-height and reaches x = w - 1, joining the top and bottom
    // edges without a corner.
    cairo_arc(cr, w - r - 1, top + r, r, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, 1, bottom);
    // Pulling the left edge in to this point at mid-height cuts the notch.
    cairo_line_to(cr, notch, h / 2);
    cairo_close_path(cr);
    fillVertical(cr, c.lighter(0.12), c.darker(0.1), top, bottom);
    setColour(cr, c.darker(0.2));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // stitching just inside the edge
    double in = std::max(3.0, h * 0.07);
    // Left open on purpose of shape: the stitches follow the top, head and bottom but not the
    // notch. The head arc keeps its centre and loses only the inset, so the gap to the edge stays
    // even.
    cairo_move_to(cr, notch + in, top + in);
    cairo_line_to(cr, w - r - 1, top + in);
    cairo_arc(cr, w - r - 1, top + r, r - in, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, notch + in, bottom - in);
    double dash[] = {3, 2.5};
    cairo_set_dash(cr, dash, 2, 0);
    setColour(cr, palette::white, 0.55);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The dash pattern belongs to the context and would otherwise apply to later strokes too.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void logoPlate(cairo_t* cr, const ImageEntry& e, const RenderContext& ctx) {
    plate(cr, e, ctx);
    double w = e.width, h = e.height;
    Rgb c = colourNamed(e.arg("col"));
    cairo_save(cr);
    // Repeats the outline used by plate, so dots that reach past the border are cut to the rounded
    // shape. The save and restore confine the clip to the dots.
    roundedRect(cr, 0.75, 0.75, w - 1.5, h - 1.5, radiusFor(w, h));
    cairo_clip(cr);
    // light dots in the right part, away from the name written on the plate
    const double dots[][3] = {{0.86, 0.25, 0.16}, {0.95, 0.8, 0.22}, {0.74, 0.92, 0.09}, {0.05, 0.1, 0.1}};
    for (auto& d : dots) {
        // The radius is a fraction of the height, so dots stay round at any aspect ratio. On a 200
        // by 50 plate the first is at (172, 12.5) with radius 8.
        cairo_arc(cr, w * d[0], h * d[1], h * d[2], 0, 2 * M_PI);
        setColour(cr, c.lighter(0.5), 0.16);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// The title tag: a lilac bookmark hanging from the top edge; the screen's title is written on it.
void tag(cairo_t* cr, const ImageEntry& e, const RenderContext&) {
    double w = e.width, h = e.height, v = h * 0.16;
    Rgb c = palette::lilac;
    // The inset moves the sides and the lower edge inwards but leaves the top at y = 0. At height
    // 100 and no inset, the lower corners are at 98 and the notch tip at 82.
    auto shape = [&](double inset) {
        cairo_move_to(cr, 2 + inset, 0);
        cairo_line_to(cr, w - 2 - inset, 0);
        cairo_line_to(cr, w - 2 - inset, h - 2 - inset);
        cairo_line_to(cr, w / 2, h - 2 - v - inset);
        cairo_line_to(cr, 2 + inset, h - 2 - inset);
        cairo_close_path(cr);
    };
    cairo_save(cr);
    // Only the shadow is shifted; the restore brings the tag itself back to the unshifted
    // position.
    cairo_translate(cr, 1.5, 1.5);
    shape(0);
    setColour(cr, palette::ink, 0.18);
    cairo_fill(cr);
    cairo_restore(cr);
    shape(0);
    fillVertical(cr, c.darker(0.1), c.lighter(0.08), 0, h);
    setColour(cr, c.darker(0.25));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    shape(5);
    double dash[] = {3, 2.5};
    cairo_set_dash(cr, dash, 2, 0);
    setColour(cr, palette::white, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // Painted last so that it hides the outline and stitching that run along the top edge.
    cairo_rectangle(cr, 2, 0, w - 4, 6);
    setColour(cr, palette::green);
    cairo_fill(cr);
}

void check(cairo_t* cr, const ImageEntry& e, const RenderContext&) {
    double w = e.width, h = e.height, s = std::min(w, h);
    cairo_arc(cr, w / 2, h / 2, s / 2 - 1, 0, 2 * M_PI);
    fillVertical(cr, palette::green.lighter(0.1), palette::green.darker(0.12), 0, h);
    setColour(cr, palette::white);
    cairo_set_line_width(cr, std::max(1.0, s * 0.05));
    cairo_stroke(cr);
    // The tick's points are offsets from the centre in parts of the shorter side: for 100 they are
    // (-24, 2), (-7, 19) and (25, -17).
    cairo_move_to(cr, w / 2 - s * 0.24, h / 2 + s * 0.02);
    cairo_line_to(cr, w / 2 - s * 0.07, h / 2 + s * 0.19);
    cairo_line_to(cr, w / 2 + s * 0.25, h / 2 - s * 0.17);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, s * 0.12);
    cairo_stroke(cr);
}

void deleteButton(cairo_t* cr, const ImageEntry& e, const RenderContext&) {
    double w = e.width, h = e.height;
    // The radius is half the inset height, which makes the ends full half circles.
    roundedRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    fillVertical(cr, palette::red.lighter(0.1), palette::red.darker(0.1), 0, h);
    setColour(cr, palette::red.darker(0.3));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    double k = h * 0.22;
    cairo_move_to(cr, w / 2 - k, h / 2 - k);
    cairo_line_to(cr, w / 2 + k, h / 2 + k);
    // A second move starts a separate segment, so one stroke draws both arms with no line joining
    // them.
    cairo_move_to(cr, w / 2 + k, h / 2 - k);
    cairo_line_to(cr, w / 2 - k, h / 2 + k);
    setColour(cr, palette::white);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, h * 0.13);
    cairo_stroke(cr);
}

}  // namespace

// The keys are the recipe names findRecipe looks up. Assignment replaces an existing entry, so a
// family registered later with the same key would win.
void addPlateRecipes(std::map<std::string, Recipe>& t) {
    t["plate"] = plate;
    t["button"] = button;
    t["disc"] = disc;
    t["ring"] = ring;
    t["band"] = band;
    t["bar"] = bar;
    t["ribbon"] = ribbon;
    t["logoPlate"] = logoPlate;
    t["tag"] = tag;
    t["check"] = check;
    t["delete"] = deleteButton;
}

}  // namespace media
