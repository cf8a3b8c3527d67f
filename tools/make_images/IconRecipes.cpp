// Picture icons: food and sport tiles, meal buttons, medals, badges, books, tab and menu icons, logos.
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "Drawings.h"
#include "Paint.h"
#include "Recipes.h"

namespace media {
namespace {

// Blanks are kept, and so are empty pieces in the middle: "a,,b" gives three parts. An empty
// string gives none, and a final comma adds nothing.
std::vector<std::string> splitCommas(const std::string& s) {
    std::vector<std::string> parts;
    std::stringstream in(s);
    std::string part;
    while (std::getline(in, part, ',')) parts.push_back(part);
    return parts;
}

// An emoji, or one of our own drawings where the emoji font has no such picture.
void drawPicture(cairo_t* cr, const std::string& name, double cx, double cy, double size) {
    if (isDrawingName(name))
        drawDrawing(cr, name, cx, cy, size);
    else
        drawEmoji(cr, name, cx, cy, size);
}

// One picture centred, or several sharing the square (the first on top, the others below).
void drawPictures(cairo_t* cr, const std::string& emojiList, double cx, double cy, double size) {
    // The list must hold at least one name, as parts[0] is read in both cases below.
    auto parts = splitCommas(emojiList);
    if (parts.size() == 1) {
        drawPicture(cr, parts[0], cx, cy, size);
        return;
    }
    // At size 100 each picture is 56 big: the first sits 22 above the centre, the second 22 below
    // and 25 to the left, the third 25 to the right. Every later one would land on the third's
    // place, so a list should stop at three.
    double s = size * 0.56;
    drawPicture(cr, parts[0], cx, cy - size * 0.22, s);
    for (std::size_t i = 1; i < parts.size(); ++i) {
        double dx = (i == 1 ? -1 : 1) * size * 0.25;
        drawPicture(cr, parts[i], cx + dx, cy + size * 0.22, s);
    }
}

// Food and sport icons: a white plate with a coloured rim; pressed, the plate takes the colour
// and the picture sinks a little.
void tile(cairo_t* cr, const ImageEntry& e, const RenderContext&) {
    double w = e.width, h = e.height, r = std::min(w, h) * 0.24;
    Rgb c = colourNamed(e.arg("col"));
    bool down = e.arg("state") == "down";
    double dy = down ? 1.2 : 0;
    // A raised tile casts a shadow. A pressed one has none and gets an inner shade instead.
    if (!down) softShadow(cr, 2.5, 3.5, w - 5, h - 5, r, 1.5, 0.2);
    roundedRect(cr, 1.5, 1.5 + dy, w - 3, h - 3.5, r);
    if (down)
        fillVertical(cr, c.lighter(0.35), c.lighter(0.55), 0, h);
    else
        fillVertical(cr, palette::white, Rgb{0.96, 0.97, 0.95}, 0, h);
    if (down) insetShade(cr, 0, 1.5, w, h);
    // The outline is stroked on the path made by roundedRect above, so nothing in between may
    // replace that path.
    setColour(cr, down ? c.darker(0.25) : c);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // Pressed, the picture shrinks from 62% to 58% of the tile and its offset goes from -0.5 to
    // 0.46, a little less than the plate's own 1.2.
    drawPictures(cr, e.arg("emoji"), w / 2, h / 2 + dy * 0.8 - 0.5, std::min(w, h) * (down ? 0.58 : 0.62));
}

// A meal button: coloured plate, picture on a white disc, and the meal's name in the entry's
// language. Pressing changes the base colour, the offset and the picture's size, and the rest
// follows from those.
void meal(cairo_t* cr, const ImageEntry& e, const RenderContext& ctx) {
    double w = e.width, h = e.height, r = w * 0.2;
    Rgb c = colourNamed(e.arg("col"));
    bool down = e.arg("state") == "down";
    const std::string& name = ctx.text(e.arg("meal"), e.arg("lang"));
    double dy = down ? 1.5 : 0;
    // Gradient and outline are both derived from base, so darkening it here dims the whole plate.
    Rgb base = down ? c.darker(0.18) : c;
    if (!down) softShadow(cr, 3, 4, w - 6, h - 6, r, 2, 0.22);
    roundedRect(cr, 2, 2 + dy, w - 4, h - 5, r);
    fillVertical(cr, base.lighter(0.14), base.darker(0.08), 0, h);
    if (down) insetShade(cr, 0, 2, w, h);
    setColour(cr, base.darker(0.22));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // a white disc holds the picture; the name sits on the plate below it
    cairo_arc(cr, w / 2, h * 0.38 + dy, w * 0.27, 0, 2 * M_PI);
    setColour(cr, palette::white, down ? 0.8 : 0.95);
    cairo_fill(cr);
    drawEmoji(cr, e.arg("emoji"), w / 2, h * 0.38 + dy, w * (down ? 0.34 : 0.36));
    TextStyle style;
    // The text band runs from 70% to 94% of the height. On a 100 x 100 button the disc ends at 38
    // + 27 = 65, clear of the name.
    style.size = h * 0.15;
    drawText(cr, capitalised(name), style, 5, h * 0.7 + dy, w - 10, h * 0.24);
}

// Two ribbons with notched ends, leaning slightly outwards. At w = 100 the right one spans 55 to
// 73 at the top and 58 to 76 at the bottom. Callers draw them first, so that the medal covers
// their upper ends.
void medalRibbons(cairo_t* cr, double w, double h, const Rgb& c) {
    for (int side : {-1, 1}) {
        double x = w / 2 + side * w * 0.14;
        cairo_move_to(cr, x - w * 0.09, h * 0.55);
        cairo_line_to(cr, x + w * 0.09, h * 0.55);
        cairo_line_to(cr, x + w * 0.09 + side * w * 0.03, h - 1);
        cairo_line_to(cr, x + side * w * 0.015, h * 0.88);
        cairo_line_to(cr, x - w * 0.09 + side * w * 0.03, h - 1);
        cairo_close_path(cr);
        setColour(cr, c.darker(0.25));
        cairo_fill(cr);
    }
}

void achievement(cairo_t* cr, const ImageEntry& e, const RenderContext&) {
    double w = e.width, h = e.height, cx = w / 2, cy = h * 0.44, rad = std::min(w, h) * 0.42;
    Rgb c = colourNamed(e.arg("col"));
    medalRibbons(cr, w, h, c);
    cairo_arc(cr, cx, cy, rad, 0, 2 * M_PI);
    fillVertical(cr, c.lighter(0.15), c.darker(0.12), cy - rad, cy + rad);
    setColour(cr, palette::gold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The white disc at 78% of the radius leaves the coloured one showing as a ring.
    cairo_arc(cr, cx, cy, rad * 0.78, 0, 2 * M_PI);
    setColour(cr, palette::white);
    cairo_fill(cr);
    std::string caption = e.arg("caption");
    // With a caption the picture shrinks to 85% and moves up, making room for the gold label in
    // the lower part.
    drawEmoji(cr, e.arg("emoji"), cx, cy - (caption.empty() ? 0 : rad * 0.16),
              rad * (caption.empty() ? 1.0 : 0.85));
    if (!caption.empty()) {
        // The width is estimated, not measured: 6.5 per byte plus 10 for the round ends, so "7
        // days" gets 49. In plain ASCII a byte is a character.
        double pw = 10 + caption.size() * 6.5, ph = 14;
        roundedRect(cr, cx - pw / 2, cy + rad * 0.45, pw, ph, ph / 2);
        setColour(cr, palette::gold.darker(0.1));
        cairo_fill(cr);
        TextStyle style;
        style.size = 11;
        drawText(cr, caption, style, cx - pw / 2, cy + rad * 0.45, pw, ph);
    }
}

// Bow, body and keyhole, in that order, so the body covers the open ends of the bow. It reaches
// from 0.41 s above cy to 0.43 s below, which makes (cx, cy) nearly its middle.
void padlock(cairo_t* cr, double cx, double cy, double s, const Rgb& c) {
    // Without this, a current point left by the caller would be joined to the bow by a line.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - s * 0.12, s * 0.24, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, s * 0.1);
    // This colour also serves the body's fill; it is not set again until the keyhole.
    setColour(cr, c);
    cairo_stroke(cr);
    roundedRect(cr, cx - s * 0.36, cy - s * 0.12, s * 0.72, s * 0.55, s * 0.1);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy + s * 0.1, s * 0.07, 0, 2 * M_PI);
    setColour(cr, palette::white);
    cairo_fill(cr);
}

// Uses the same centre, radius and inner disc as achievement(), so a medal keeps its place when it
// is unlocked. Change those proportions in both. Colours are fixed, and the entry supplies nothing
// but its size.
void lockedAchievement(cairo_t* cr, const ImageEntry& e, const RenderContext&) {
    double w = e.width, h = e.height, cx = w / 2, cy = h * 0.44, rad = std::min(w, h) * 0.42;
    Rgb c{0.8, 0.8, 0.83};
    medalRibbons(cr, w, h, c);
    cairo_arc(cr, cx, cy, rad, 0, 2 * M_PI);
    fillVertical(cr, c.lighter(0.2), c.darker(0.05), cy - rad, cy + rad);
    setColour(cr, c.darker(0.25));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, rad * 0.78, 0, 2 * M_PI);
    setColour(cr, Rgb{0.95, 0.95, 0.96});
    cairo_fill(cr);
    padlock(cr, cx, cy, rad * 1.1, c.darker(0.4));
}

// A rosette: scalloped edge in the group's colour, gold ring, picture in the middle.
void drawRosette(cairo_t* cr, double w, double h, const Rgb& c, const std::string& emoji, int g) {
    double cx = w / 2, cy = h * 0.42, rad = std::min(w, h) * 0.38;
    // The tails go first and the disc hides their tops. Each starts slightly across the middle
    // line, so the two overlap there.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * rad * 0.15, cy);
        cairo_line_to(cr, cx + side * rad * 0.75, cy + rad * 1.5);
        cairo_line_to(cr, cx + side * rad * 0.45, cy + rad * 1.35);
        cairo_line_to(cr, cx + side * rad * 0.3, cy + rad * 1.6);
        cairo_line_to(cr, cx - side * rad * 0.15, cy + rad * 0.2);
        cairo_close_path(cr);
        setColour(cr, c.darker(0.2));
        cairo_fill(cr);
    }
    const int bumps = 18;
    cairo_new_path(cr);
    // Points lie 10 degrees apart, alternately at the full radius and at 92% of it, giving 18
    // teeth. The last step, i = 36, comes back to the starting point.
    for (int i = 0; i <= bumps * 2; ++i) {
        double a = M_PI * i / bumps;
        double rr = rad * (i % 2 ? 0.92 : 1.0);
        cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
    fillVertical(cr, c.lighter(0.15), c.darker(0.1), cy - rad, cy + rad);
    // Clears the scalloped edge, which the gold fill below would otherwise paint over completely.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, rad * 0.75, 0, 2 * M_PI);
    setColour(cr, palette::gold);
    cairo_fill(cr);
    // Gold stays visible between 0.64 and 0.75 of the radius.
    cairo_arc(cr, cx, cy, rad * 0.64, 0, 2 * M_PI);
    setColour(cr, palette::white);
    cairo_fill(cr);
    // The picture is raised a little because the number takes the strip from 0.32 to 0.62 below
    // the centre, still within the white disc.
    drawEmoji(cr, emoji, cx, cy - rad * 0.08, rad * 0.8);
    TextStyle style;
    style.size = rad * 0.32;
    style.colour = palette::gold.darker(0.35);
    drawText(cr, std::to_string(g), style, cx - rad * 0.3, cy + rad * 0.32, rad * 0.6, rad * 0.3);
}

void badge(cairo_t* cr, const ImageEntry& e, const RenderContext&) {
    double w = e.width, h = e.height;
    // std::stoi throws if "g" does not start with a number, so every badge entry needs one, earned
    // or not.
    int g = std::stoi(e.arg("g"));
    // Odd groups are green, even ones lilac.
    Rgb c = g % 2 ? palette::green : palette::lilac;
    // Only the exact text "1" counts as earned.
    if (e.arg("earned") == "1") {
        drawRosette(cr, w, h, c, e.arg("emoji"), g);
        return;
    }
    // not earned: the same rosette faded to grey, with a padlock over it
    double scale = 1.0;
    cairo_surface_t* target = cairo_get_target(cr);
    // Both axes are written to the same variable, so the target is taken to have one scale for
    // both.
    cairo_surface_get_device_scale(target, &scale, &scale);
    // The copy is made in device pixels to stay as sharp as the target: a width of 90 at scale 2
    // needs 180 pixels. Setting the same device scale on it lets drawRosette go on working in
    // points.
    cairo_surface_t* tmp = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(std::lround(w * scale)),
                                                      int(std::lround(h * scale)));
    cairo_surface_set_device_scale(tmp, scale, scale);
    cairo_t* t = cairo_create(tmp);
    drawRosette(t, w, h, c, e.arg("emoji"), g);
    // The context must finish before the pixels are changed. The surface lives on, as tmp still
    // holds a reference.
    cairo_destroy(t);
    // The picture brings its own colours, so passing a grey c would not be enough. Working on a
    // separate surface also leaves what is already on cr untouched.
    desaturate(tmp);
    cairo_set_source_surface(cr, tmp, 0, 0);
    // Fading the finished copy as a whole keeps its layers from showing through one another, as
    // they would if each shape were drawn at 0.45.
    cairo_paint_with_alpha(cr, 0.45);
    // The source pattern of cr keeps its own reference, so ours can be released here.
    cairo_surface_destroy(tmp);
    double s = std::min(w, h) * 0.34;
    // A white disc behind the padlock sets it off from the faded rosette.
    cairo_arc(cr, w * 0.72, h * 0.7, s * 0.62, 0, 2 * M_PI);
    setColour(cr, palette::white);
    cairo_fill(cr);
    padlock(cr, w * 0.72, h * 0.68, s * 0.8, palette::grey.darker(0.3));
}

// Built from back to front: shadow, pages, cover, spine strip, bookmark, picture. The page block
// is the cover's rectangle moved 6 right and 4 down, so just its right and bottom edges remain
// visible.
void book(cairo_t* cr, const ImageEntry& e, const RenderContext&) {
    double w = e.width, h = e.height;
    Rgb c = colourNamed(e.arg("col"));
    double bx = w * 0.18, by = h * 0.06, bw = w * 0.64, bh = h * 0.86;
    softShadow(cr, bx + 3, by + 4, bw + 6, bh, 6, 3, 0.25);
    // page block visible at the right and bottom
    roundedRect(cr, bx + 6, by + 4, bw, bh, 5);
    setColour(cr, Rgb{0.98, 0.97, 0.93});
    cairo_fill_preserve(cr);
    setColour(cr, palette::grey);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The lines lie 4.4, 2.8 and 1.2 to the right of the cover's edge. A fourth would fall at -0.4
    // and vanish under the cover.
    for (int i = 1; i <= 3; ++i) {
        cairo_move_to(cr, bx + bw + 6 - i * 1.6, by + 8);
        cairo_line_to(cr, bx + bw + 6 - i * 1.6, by + bh);
    }
    setColour(cr, palette::grey, 0.6);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    // cover and spine
    roundedRect(cr, bx, by, bw, bh, 6);
    fillVertical(cr, c.lighter(0.12), c.darker(0.1), by, by + bh);
    setColour(cr, c.darker(0.25));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Starting 6 in, the strip begins where the cover's rounded corners end.
    cairo_rectangle(cr, bx + 6, by, 7, bh);
    setColour(cr, c.darker(0.2));
    cairo_fill(cr);
    // bookmark
    cairo_move_to(cr, bx + bw - 22, by);
    cairo_line_to(cr, bx + bw - 12, by);
    cairo_line_to(cr, bx + bw - 12, by + 24);
    // The notch: the middle point is 5 higher than the two ends.
    cairo_line_to(cr, bx + bw - 17, by + 19);
    cairo_line_to(cr, bx + bw - 22, by + 24);
    cairo_close_path(cr);
    setColour(cr, palette::gold);
    cairo_fill(cr);
    // Moved 5 to the right to look centred on the part of the cover beside the spine.
    double cx = bx + bw / 2 + 5, cy = by + bh * 0.5;
    cairo_arc(cr, cx, cy, bh * 0.3, 0, 2 * M_PI);
    setColour(cr, palette::white);
    cairo_fill(cr);
    drawEmoji(cr, e.arg("emoji"), cx, cy, bh * 0.36);
}

// Tab icons: a grey outline, or filled lilac when the tab is selected.
void tabShape(cairo_t* cr, const std::string& icon, double s) {
    // Shapes are written on a 32 x 32 grid, and u turns grid units into points: at s = 48, u(4) is
    // 6. Only the path is built here; tab() then fills or strokes it, so both states share one
    // outline.
    auto u = [s](double v) { return v * s / 32.0; };
    if (icon == "home") {
        cairo_move_to(cr, u(4), u(15));
        cairo_line_to(cr, u(16), u(4));
        cairo_line_to(cr, u(28), u(15));
        // The roof overhangs the walls by 3 units on each side, and the step from y = 28 up to 20
        // and back cuts out the door.
        cairo_line_to(cr, u(25), u(15));
        cairo_line_to(cr, u(25), u(28));
        cairo_line_to(cr, u(19), u(28));
        cairo_line_to(cr, u(19), u(20));
        cairo_line_to(cr, u(13), u(20));
        cairo_line_to(cr, u(13), u(28));
        cairo_line_to(cr, u(7), u(28));
        cairo_line_to(cr, u(7), u(15));
        cairo_close_path(cr);
    } else if (icon == "diary") {
        roundedRect(cr, u(6), u(4), u(21), u(24), u(3));
    } else if (icon == "rewards") {
        cairo_move_to(cr, u(9), u(5));
        cairo_line_to(cr, u(23), u(5));
        cairo_curve_to(cr, u(23), u(15), u(20), u(19), u(16), u(19));
        cairo_curve_to(cr, u(12), u(19), u(9), u(15), u(9), u(5));
        cairo_close_path(cr);
        // Stem and foot are separate closed shapes below the cup, in the same path.
        cairo_rectangle(cr, u(14.5), u(19), u(3), u(5));
        cairo_rectangle(cr, u(10), u(24), u(12), u(4));
    } else if (icon == "community") {
        // Each circle starts a new sub-path, or cairo would draw a line to it from the end of the
        // previous one. The shoulders are upper half circles, closed along their flat side.
        cairo_new_sub_path(cr);
        cairo_arc(cr, u(11), u(11), u(4.5), 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, u(22), u(12), u(4), 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, u(11), u(27), u(8), M_PI, 2 * M_PI);
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, u(22.5), u(27), u(6.5), M_PI, 2 * M_PI);
        cairo_close_path(cr);
    } else if (icon == "more") {
        for (double x : {8.0, 16.0, 24.0}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, u(x), u(16), u(3), 0, 2 * M_PI);
        }
    } else {
        throw std::runtime_error("unknown tab icon " + icon);
    }
}

// Inner lines in `inner` (white on a filled icon); the trophy's handles always in the shape's colour.
void tabDetails(cairo_t* cr, const std::string& icon, double s, const Rgb& inner, const Rgb& shape) {
    // The grid has to be the one in tabShape, or the details would slip off the outline.
    auto u = [s](double v) { return v * s / 32.0; };
    // The handles lie outside the cup, where white would be lost against the background.
    setColour(cr, icon == "rewards" ? shape : inner);
    cairo_set_line_width(cr, u(1.8));
    // Only the diary and the trophy have details; for the other icons nothing is drawn.
    if (icon == "diary") {
        for (double y : {11.0, 16.0, 21.0}) {
            cairo_move_to(cr, u(12), u(y));
            cairo_line_to(cr, u(23), u(y));
        }
        cairo_move_to(cr, u(9.5), u(4));
        cairo_line_to(cr, u(9.5), u(28));
        cairo_stroke(cr);
    } else if (icon == "rewards") {
        cairo_new_sub_path(cr);
        // The left half of a circle here and the right half below, each open towards the cup.
        cairo_arc(cr, u(8.5), u(10), u(3.5), M_PI / 2, 1.5 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, u(23.5), u(10), u(3.5), -M_PI / 2, M_PI / 2);
        cairo_stroke(cr);
    }
}

void tab(cairo_t* cr, const ImageEntry& e, const RenderContext&) {
    double s = std::min(e.width, e.height);
    std::string icon = e.arg("icon");
    bool down = e.arg("state") == "down";
    Rgb line{0.55, 0.55, 0.6};
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Leaves the path ready for either branch below; an unknown icon throws here, before anything
    // is painted.
    tabShape(cr, icon, s);
    if (down) {
        setColour(cr, palette::lilac);
        // The fill clears the outline, so tabDetails starts with an empty path.
        cairo_fill(cr);
        tabDetails(cr, icon, s, palette::white, palette::lilac);
    } else {
        setColour(cr, line);
        cairo_set_line_width(cr, s * 2.0 / 32);
        // The three dots are filled in both states, and just their colour shows which tab is
        // selected.
        if (icon == "more")
            cairo_fill(cr);
        else
            cairo_stroke(cr);
        tabDetails(cr, icon, s, line, line);
    }
}

void glyph(cairo_t* cr, const ImageEntry& e, const RenderContext&) {
    double w = e.width, h = e.height;
    // Taking 2 off the size leaves a margin of 1 on each side.
    drawEmoji(cr, e.arg("emoji"), w / 2, h / 2, std::min(w, h) - 2);
}

// Any kind other than "bird" gets the darker blue plate and the picture of people.
void social(cairo_t* cr, const ImageEntry& e, const RenderContext&) {
    double w = e.width, h = e.height;
    bool bird = e.arg("kind") == "bird";
    Rgb c = bird ? Rgb{0.36, 0.68, 0.92} : Rgb{0.26, 0.38, 0.66};
    roundedRect(cr, 1, 1, w - 2, h - 2, w * 0.22);
    fillVertical(cr, c.lighter(0.12), c.darker(0.08), 0, h);
    // The plate must leave the path first, or the white fill would cover it as well.
    cairo_new_path(cr);
    cairo_arc(cr, w / 2, h / 2, w * 0.34, 0, 2 * M_PI);
    setColour(cr, palette::white);
    cairo_fill(cr);
    drawEmoji(cr, bird ? "🐦" : "👥", w / 2, h / 2, w * 0.46);
}

// The round pins of the first-run guide.
void pin(cairo_t* cr, const ImageEntry& e, const RenderContext&) {
    // The 4 taken off the radius make room for the shadow, which is shifted by 2 and 3: at 64 x 64
    // the radius is 28 and the shadow ends at y = 63.
    double w = e.width, h = e.height, cx = w / 2, cy = h / 2, rad = std::min(w, h) / 2 - 4;
    Rgb c = colourNamed(e.arg("col"));
    cairo_arc(cr, cx + 2, cy + 3, rad, 0, 2 * M_PI);
    setColour(cr, palette::ink, 0.2);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, rad, 0, 2 * M_PI);
    fillVertical(cr, c.lighter(0.15), c.darker(0.12), cy - rad, cy + rad);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, rad * 0.8, 0, 2 * M_PI);
    setColour(cr, palette::white);
    cairo_fill(cr);
    drawEmoji(cr, e.arg("emoji"), cx, cy, rad * 1.0);
    // shine
    cairo_arc(cr, cx, cy, rad * 0.93, M_PI * 1.1, M_PI * 1.45);
    // The arc runs along the upper left at 0.93 of the radius, inside the coloured rim between 0.8
    // and 1.
    setColour(cr, palette::white, 0.6);
    cairo_set_line_width(cr, rad * 0.05);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// The app's mark: a green disc, a white fork and a lilac gauge arc with its needle.
void mark(cairo_t* cr, double cx, double cy, double d) {
    double r = d / 2;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fillVertical(cr, palette::green.lighter(0.1), palette::green.darker(0.1), cy - r, cy + r);
    // Drops the disc, which would otherwise be stroked along with the arc.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + r * 0.1, r * 0.72, M_PI * 1.1, M_PI * 1.9);
    setColour(cr, palette::lilac);
    cairo_set_line_width(cr, r * 0.14);
    // The round cap stays set for all of the fork's strokes below.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    setColour(cr, palette::white);
    cairo_set_line_width(cr, r * 0.09);
    // Three tines, which the curve below joins at their lower ends.
    for (double dx : {-0.17, 0.0, 0.17}) {
        cairo_move_to(cr, cx + dx * r, cy - r * 0.38);
        cairo_line_to(cr, cx + dx * r, cy - r * 0.05);
    }
    cairo_stroke(cr);
    cairo_move_to(cr, cx - r * 0.17, cy - r * 0.05);
    // The curve's lowest point is about 0.078 r below the centre (three quarters of 0.12 less a
    // quarter of 0.05), which is where the handle starts at 0.08 r.
    cairo_curve_to(cr, cx - r * 0.17, cy + r * 0.12, cx + r * 0.17, cy + r * 0.12, cx + r * 0.17,
                   cy - r * 0.05);
    cairo_stroke(cr);
    cairo_move_to(cr, cx, cy + r * 0.08);
    cairo_line_to(cr, cx, cy + r * 0.68);
    cairo_set_line_width(cr, r * 0.13);
    cairo_stroke(cr);
}

// The two words differ in weight and colour; `first` colours just the first one, as the second is
// green on every background. Their boxes overlap by 2% of the width: at w = 200 they span 0 to 88
// and 84 to 200.
void wordmark(cairo_t* cr, double x, double y, double w, double h, double size, const Rgb& first) {
    TextStyle a;
    a.weight = Weight::light;
    a.size = size;
    a.colour = first;
    TextStyle b = a;
    b.colour = palette::green;
    b.weight = Weight::regular;
    drawText(cr, "Fork", a, x, y, w * 0.44, h);
    drawText(cr, "Gauge", b, x + w * 0.42, y, w * 0.58, h);
}

void logo(cairo_t* cr, const ImageEntry& e, const RenderContext&) {
    double w = e.width, h = e.height;
    std::string kind = e.arg("kind");
    if (kind == "small") {
        mark(cr, w / 2, h / 2, std::min(w, h) - 1);
    } else if (kind == "report") {
        // The mark stands in a square of side h at the left, and the words take the rest up to a
        // margin of 4. At 240 x 60 they run from 60 to 236.
        mark(cr, h / 2, h / 2, h * 0.86);
        wordmark(cr, h, 0, w - h - 4, h, h * 0.5, palette::lilac);
    } else if (kind == "promo") {
        cairo_rectangle(cr, 0, 0, w, h);
        fillVertical(cr, palette::lilac.lighter(0.1), palette::lilac.darker(0.15), 0, h);
        cairo_new_path(cr);
        // Five faint circles, alternately near the top and bottom edges, which cut them off. Each
        // is filled on its own, so no line joins them.
        for (int i = 0; i < 5; ++i) {
            cairo_arc(cr, w * (0.1 + 0.22 * i), h * (i % 2 ? 0.95 : 0.05), h * 0.18, 0, 2 * M_PI);
            setColour(cr, palette::white, 0.06);
            cairo_fill(cr);
        }
        mark(cr, w * 0.2, h * 0.42, h * 0.5);
        wordmark(cr, w * 0.36, h * 0.18, w * 0.6, h * 0.36, h * 0.24, palette::white);
        const char* pictures[] = {"🥗", "🍎", "🥐", "🚴", "🍲"};
        // The count must match the array above. The centres run from 0.2 to 0.8 of the width,
        // evenly about the middle.
        for (int i = 0; i < 5; ++i) {
            double cx = w * (0.2 + 0.15 * i), cy = h * 0.8;
            cairo_arc(cr, cx, cy, h * 0.09, 0, 2 * M_PI);
            setColour(cr, palette::white, 0.92);
            cairo_fill(cr);
            drawEmoji(cr, pictures[i], cx, cy, h * 0.12);
        }
    } else {
        throw std::runtime_error("unknown logo kind " + kind);
    }
}

}  // namespace

// Makes the recipes above available under their names. The keys need not match the functions:
// lockedAchievement is stored as "lockedAch". An entry with the same key is overwritten.
void addIconRecipes(std::map<std::string, Recipe>& t) {
    t["tile"] = tile;
    t["meal"] = meal;
    t["achievement"] = achievement;
    t["lockedAch"] = lockedAchievement;
    t["badge"] = badge;
    t["book"] = book;
    t["tab"] = tab;
    t["glyph"] = glyph;
    t["social"] = social;
    t["pin"] = pin;
    t["logo"] = logo;
}

}  // namespace media
