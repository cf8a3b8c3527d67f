// Drawn figures: speech bubbles, the hint fingers, the cat and the nutrition label.
#include <cmath>
#include <stdexcept>
#include <string>

#include "Paint.h"
#include "Recipes.h"

namespace media {
namespace {

// Leaves a closed path and paints nothing, so bubble() can reuse the shape for shadow, fill and
// outline. The corners run clockwise on screen from the top right, with the tail between the two
// lower ones. Cairo joins each arc to the point before it with a straight line, which is what
// draws the sides.
void bubblePath(cairo_t* cr, double w, double h, bool turned) {
    // The body takes the top 78% of the height and the tail hangs into the rest. For a 100 x 100
    // image bodyH is 78 and r is 23.4; the body runs from y = 4 to y = 78 and the tail's tip lies
    // at 96.
    double bodyH = h * 0.78, r = std::min(w, bodyH) * 0.3;
    // The inset of 4 leaves room for half the outline's width and for the shadow, which is shifted
    // by up to 2.5.
    double x = 4, y = 4, bw = w - 8, bh = bodyH - 4;
    double tailX = turned ? w * 0.72 : w * 0.28, tipX = turned ? w * 0.9 : w * 0.1;
    cairo_new_path(cr);
    cairo_arc(cr, x + bw - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + bw - r, y + bh - r, r, 0, M_PI / 2);
    // The bottom edge is walked from right to left, so the tail's right-hand corner must come
    // first or the outline would cross itself. At w = 100 the plain tail goes 36, 10, 22 and the
    // turned one 78, 90, 64, its mirror image.
    if (turned) {
        cairo_line_to(cr, tailX + w * 0.06, y + bh);
        cairo_line_to(cr, tipX, h - 4);
        cairo_line_to(cr, tailX - w * 0.08, y + bh);
    } else {
        cairo_line_to(cr, tailX + w * 0.08, y + bh);
        cairo_line_to(cr, tipX, h - 4);
        cairo_line_to(cr, tailX - w * 0.06, y + bh);
    }
    cairo_arc(cr, x + r, y + bh - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

// A cloud outline: points on an ellipse joined by curves that bulge outwards. Both control points
// of a curve are the same point at 1.28 radii, and as a cubic takes 3/4 of its middle from them,
// each puff reaches about 1.2 radii, not 1.28.
void comicPath(cairo_t* cr, double w, double h) {
    double cx = w / 2, cy = h * 0.42, rx = w * 0.42, ry = h * 0.33;
    const int puffs = 11;
    cairo_new_path(cr);
    for (int i = 0; i < puffs; ++i) {
        double a0 = 2 * M_PI * i / puffs, a1 = 2 * M_PI * (i + 1) / puffs;
        double am = (a0 + a1) / 2;
        double x0 = cx + rx * std::cos(a0), y0 = cy + ry * std::sin(a0);
        double x1 = cx + rx * std::cos(a1), y1 = cy + ry * std::sin(a1);
        double xm = cx + rx * 1.28 * std::cos(am), ym = cy + ry * 1.28 * std::sin(am);
        // Just the first puff needs a starting point; each later curve starts where the one before
        // ended, as its a0 equals the previous a1.
        if (i == 0) cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, xm, ym, xm, ym, x1, y1);
    }
    cairo_close_path(cr);
}

// Paints in layers: shadow, body, rim, then the two small bubbles of the comic kind. The kind is
// checked before anything is drawn, and an unknown one throws.
void bubble(cairo_t* cr, const ImageEntry& e, const RenderContext&) {
    double w = e.width, h = e.height;
    std::string kind = e.arg("kind");
    Rgb fill = palette::white, rim = palette::lilac;
    if (kind == "green") {
        fill = palette::green.lighter(0.8);
        rim = palette::green.darker(0.1);
    } else if (kind == "comic") {
        rim = palette::ink;
    } else if (kind != "plain" && kind != "turned") {
        throw std::runtime_error("unknown bubble kind " + kind);
    }
    // Rebuilds the outline on demand, because cairo_fill and cairo_stroke both clear the current
    // path.
    auto path = [&] {
        if (kind == "comic")
            comicPath(cr, w, h);
        else
            bubblePath(cr, w, h, kind == "turned");
    };
    // The shadow is the same outline built under a small shift. It is filled before the restore
    // and before the body, which then covers all but its lower right edge.
    cairo_save(cr);
    cairo_translate(cr, 1.5, 2.5);
    path();
    setColour(cr, palette::ink, 0.15);
    cairo_fill(cr);
    cairo_restore(cr);
    path();
    setColour(cr, fill);
    // The path has to outlive the fill, as the rim is stroked along it.
    cairo_fill_preserve(cr);
    setColour(cr, rim);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, kind == "comic" ? 2.2 : 3);
    cairo_stroke(cr);
    // The comic cloud has no tail, so two shrinking bubbles lead away from it. Radii are taken
    // from the height alone, which keeps them round in a wide image: at 200 x 160 the first is
    // centred at (48, 137.6) with radius 8.
    if (kind == "comic") {
        const double dots[][3] = {{0.24, 0.86, 0.05}, {0.14, 0.95, 0.03}};
        for (auto& d : dots) {
            cairo_arc(cr, w * d[0], h * d[1], h * d[2], 0, 2 * M_PI);
            setColour(cr, fill);
            cairo_fill_preserve(cr);
            setColour(cr, rim);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    }
}

// A hand pointing up with the index finger, drawn in a 100 x 140 box and scaled to fit.
void hand(cairo_t* cr, double x, double y, double w, double h) {
    // The smaller ratio keeps the hand undistorted, and the space left over is split evenly. In a
    // 200 x 210 box k is min(2, 1.5) = 1.5, so the hand is 150 wide with 25 free on either side.
    double k = std::min(w / 100.0, h / 140.0);
    cairo_save(cr);
    cairo_translate(cr, x + (w - 100 * k) / 2, y + (h - 140 * k) / 2);
    cairo_scale(cr, k, k);
    Rgb outline = palette::skin.darker(0.35);
    // Works on whatever path was just built and uses it up, so every shape needs its own path
    // before the call. Line widths are in the hand's units and grow with k.
    auto paint = [&](double lw) {
        setColour(cr, palette::skin);
        cairo_fill_preserve(cr);
        setColour(cr, outline);
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    roundedRect(cr, 24, 104, 56, 34, 6);  // cuff
    setColour(cr, palette::lilac);
    cairo_fill_preserve(cr);
    setColour(cr, palette::lilac.darker(0.3));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Parts are painted from back to front: the palm overlaps the cuff by 6 units, and the thumb
    // and index finger later cover the palm's outline.
    roundedRect(cr, 18, 52, 66, 58, 20);  // palm with the folded fingers
    paint(3);
    for (int i = 0; i < 3; ++i) {  // the three folded fingers' knuckles
        // The knuckles start at y = 56, 71 and 86, touching one another as each is 15 high. A
        // radius of half that height rounds the ends fully, and they stick out 4 units past the
        // palm's right edge at 84.
        roundedRect(cr, 52, 56 + i * 15, 36, 15, 7.5);
        paint(2.5);
    }
    roundedRect(cr, 6, 62, 26, 40, 13);  // thumb
    paint(3);
    roundedRect(cr, 34, 2, 22, 66, 11);  // index finger
    paint(3);
    roundedRect(cr, 38, 6, 14, 13, 6);  // nail
    setColour(cr, palette::white, 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Fills a triangle in the current colour with its tip at (x, y), pointing along (dx, dy), s long
// and 1.4 s wide. The direction may have any length but zero, since it is divided by it. Pointing
// up with s = 14, the base corners are 14 below the tip and 9.8 to either side. Pending lines must
// be stroked first, or this fill would take them in.
void arrowHead(cairo_t* cr, double x, double y, double dx, double dy, double s) {
    double len = std::hypot(dx, dy);
    dx /= len;
    dy /= len;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x - dx * s - dy * s * 0.7, y - dy * s + dx * s * 0.7);
    cairo_line_to(cr, x - dx * s + dy * s * 0.7, y - dy * s - dx * s * 0.7);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void finger(cairo_t* cr, const ImageEntry& e, const RenderContext&) {
    double w = e.width, h = e.height;
    std::string kind = e.arg("kind");
    // Colour, cap and width are set once here for the motion marks of every kind. The hand is
    // drawn after the marks, so it lies over them.
    setColour(cr, palette::lilac, 0.85);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 5);
    if (kind == "point") {
        // three short rays around the fingertip: a tap
        for (double a : {-2.4, -1.57, -0.74}) {
            // With y growing downwards, negative angles point up: -1.57 is straight up, the other
            // two lean left and right. Each ray covers the stretch from 34 to 46 across and 30 to
            // 42 down, leaving a gap round the centre.
            double cx = w * 0.46, cy = h * 0.2;
            cairo_move_to(cr, cx + std::cos(a) * 34, cy + std::sin(a) * 30);
            cairo_line_to(cr, cx + std::cos(a) * 46, cy + std::sin(a) * 42);
        }
        cairo_stroke(cr);
        hand(cr, w * 0.08, h * 0.16, w * 0.8, h * 0.82);
    } else if (kind == "page") {
        // Three lines of text with a common right end; each starts 4% of the width further right
        // than the one above, clear of the hand.
        for (int i = 0; i < 3; ++i) {
            double y = h * (0.3 + 0.1 * i);
            cairo_move_to(cr, w * (0.62 + 0.04 * i), y);
            cairo_line_to(cr, w * 0.94, y);
        }
        cairo_stroke(cr);
        // The shaft stops short of the arrow's tip so that its round cap does not blunt the point.
        // At w = 160 it ends at 28.8, just where the 16 long head with its tip at 12.8 begins.
        cairo_move_to(cr, w * 0.58, h * 0.12);
        cairo_line_to(cr, w * 0.18, h * 0.12);
        cairo_stroke(cr);
        arrowHead(cr, w * 0.08, h * 0.12, -1, 0, 16);
        hand(cr, w * 0.04, h * 0.18, w * 0.72, h * 0.8);
    } else if (kind == "scroll") {
        // The double arrow keeps to a column at 86% of the width, while the hand's box ends at
        // 76%.
        double x = w * 0.86;
        cairo_move_to(cr, x, h * 0.12);
        cairo_line_to(cr, x, h * 0.72);
        cairo_stroke(cr);
        arrowHead(cr, x, h * 0.04, 0, -1, 14);
        arrowHead(cr, x, h * 0.8, 0, 1, 14);
        hand(cr, 0, h * 0.1, w * 0.76, h * 0.88);
    } else {
        throw std::runtime_error("unknown finger kind " + kind);
    }
}

// The cat, drawn around (0, 0) in a 200 x 200 box: head at the top, sitting body below.
void catFigure(cairo_t* cr, bool eating) {
    Rgb fur{0.62, 0.58, 0.72}, dark = fur.darker(0.35), belly = fur.lighter(0.55);
    // Fills and outlines the current path, then leaves it empty for the next part.
    auto paint = [&](const Rgb& c) {
        setColour(cr, c);
        cairo_fill_preserve(cr);
        setColour(cr, dark);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // tail curling round the side
    cairo_move_to(cr, 40, 80);
    cairo_curve_to(cr, 100, 90, 95, 10, 70, 0);
    // The rim of an open curve comes from stroking it twice: 19 wide in the dark colour, then 13
    // wide in fur, which leaves 3 showing on each side. The curve is rebuilt in between because
    // the stroke clears it.
    setColour(cr, dark);
    cairo_set_line_width(cr, 19);
    cairo_stroke(cr);
    cairo_move_to(cr, 40, 80);
    cairo_curve_to(cr, 100, 90, 95, 10, 70, 0);
    setColour(cr, fur);
    cairo_set_line_width(cr, 13);
    cairo_stroke(cr);
    cairo_save(cr);  // body
    // An ellipse is a unit circle under a scale. The scale is undone before painting, otherwise
    // the outline would be stretched with it; the path itself keeps its shape. The body also hides
    // the root of the tail at (40, 80).
    cairo_translate(cr, 0, 40);
    cairo_scale(cr, 62, 58);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    paint(fur);
    cairo_save(cr);
    cairo_translate(cr, 0, 52);
    cairo_scale(cr, 30, 38);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColour(cr, belly);
    cairo_fill(cr);
    for (double px : {-24.0, 24.0}) {  // front paws
        cairo_save(cr);
        cairo_translate(cr, px, 94);
        cairo_scale(cr, 17, 10);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        paint(belly);
    }
    // All parts of the head are placed relative to hy, so this one value moves ears, eyes,
    // whiskers and mouth together.
    double hy = eating ? -22 : -48;  // the head bends down to the bowl when eating
    for (int side : {-1, 1}) {       // ears
        // Multiplying by side mirrors the ear. Ears come before the head, whose ellipse then
        // covers their lower corners.
        cairo_move_to(cr, side * 18, hy - 36);
        cairo_line_to(cr, side * 44, hy - 66);
        cairo_line_to(cr, side * 50, hy - 20);
        cairo_close_path(cr);
        paint(fur);
        cairo_move_to(cr, side * 24, hy - 36);
        cairo_line_to(cr, side * 41, hy - 56);
        cairo_line_to(cr, side * 44, hy - 30);
        cairo_close_path(cr);
        setColour(cr, Rgb{0.96, 0.7, 0.78});
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, 0, hy);
    cairo_scale(cr, 56, 46);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    paint(fur);
    for (int side : {-1, 1}) {  // eyes
        double ex = side * 21, ey = hy - 6;
        // Eating, the eye is shut: an arc through 1.5 pi, which is the top of the circle on
        // screen, gives an upward bow.
        if (eating) {
            cairo_arc(cr, ex, ey + 4, 8, M_PI * 1.15, M_PI * 1.85);
            setColour(cr, palette::ink);
            cairo_set_line_width(cr, 3.5);
            cairo_stroke(cr);
        } else {
            // Open eyes are stacked circles, largest first. The shifts are multiplied by side, so
            // both pupils and glints sit slightly outwards.
            cairo_arc(cr, ex, ey, 11, 0, 2 * M_PI);
            setColour(cr, palette::white);
            cairo_fill(cr);
            cairo_arc(cr, ex + side * 1.5, ey - 3, 6.5, 0, 2 * M_PI);
            setColour(cr, Rgb{0.25, 0.45, 0.2});
            cairo_fill(cr);
            cairo_arc(cr, ex + side * 1.5, ey - 3, 3, 0, 2 * M_PI);
            setColour(cr, palette::ink);
            cairo_fill(cr);
            cairo_arc(cr, ex + side * 3.5, ey - 6, 1.8, 0, 2 * M_PI);
            setColour(cr, palette::white);
            cairo_fill(cr);
        }
        for (int k = -1; k <= 1; ++k) {  // whiskers
            // The three whiskers start 2 apart but end 9 apart, at hy + 1, hy + 10 and hy + 19,
            // which fans them out.
            cairo_move_to(cr, side * 18, hy + 14 + k * 2);
            cairo_line_to(cr, side * 62, hy + 10 + k * 9);
        }
        setColour(cr, dark);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, -6, hy + 8);  // nose and mouth
    cairo_line_to(cr, 6, hy + 8);
    cairo_line_to(cr, 0, hy + 15);
    cairo_close_path(cr);
    setColour(cr, Rgb{0.9, 0.5, 0.6});
    cairo_fill(cr);
    // One line from the left corner up to the nose and down to the right corner, both halves
    // meeting at hy + 15.
    cairo_move_to(cr, -9, hy + 20);
    cairo_curve_to(cr, -4, hy + 25, 0, hy + 21, 0, hy + 15);
    cairo_curve_to(cr, 0, hy + 21, 4, hy + 25, 9, hy + 20);
    setColour(cr, dark);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

void cat(cairo_t* cr, const ImageEntry& e, const RenderContext&) {
    double w = e.width, h = e.height;
    bool eating = e.arg("kind") == "eating";
    // Sizes depend on the height alone. Any kind other than "eating" gives the sitting cat.
    double k = h / (eating ? 215.0 : 230.0);
    // The eating cat moves 40 units left to make room for the bowl, which is centred 78 units to
    // the right of it.
    double cx = w / 2 - (eating ? 40 * k : 0);
    // cushion or floor shadow under the cat
    cairo_save(cr);
    cairo_translate(cr, cx, h - 22 * k);
    cairo_scale(cr, 95 * k, 17 * k);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    if (eating) {
        setColour(cr, palette::ink, 0.12);
        cairo_fill(cr);
    } else {
        fillVertical(cr, palette::green.lighter(0.1), palette::green.darker(0.2), h - 40 * k, h - 5 * k);
        // Drops the ellipse, which would otherwise be stroked together with the tail, the first
        // path of catFigure.
        cairo_new_path(cr);
    }
    cairo_save(cr);
    // Puts the cat's origin 138 units above the bottom edge, so the paws, which end at 104, rest
    // on the ellipse.
    cairo_translate(cr, cx, h - 28 * k - 110 * k);
    cairo_scale(cr, k, k);
    catFigure(cr, eating);
    cairo_restore(cr);
    if (eating) {  // the bowl in front of the cat, with food in it
        double bx = cx + 78 * k, by = h - 36 * k, bw = 70 * k;
        // Seven overlapping balls, every second one 5 units higher. They precede the bowl, whose
        // front hides their lower parts.
        for (int i = 0; i < 7; ++i) {
            cairo_arc(cr, bx - bw * 0.35 + i * bw * 0.12, by - 8 * k - (i % 2) * 5 * k, 9 * k, 0, 2 * M_PI);
            setColour(cr, Rgb{0.72, 0.45, 0.25});
            cairo_fill(cr);
        }
        cairo_move_to(cr, bx - bw / 2, by - 6 * k);
        cairo_line_to(cr, bx + bw / 2, by - 6 * k);
        // The control points lie at by + 22 k, but the curve only sinks to by + 15 k (a quarter of
        // -6 plus three quarters of 22), just inside the gradient's end.
        cairo_curve_to(cr, bx + bw / 2, by + 22 * k, bx - bw / 2, by + 22 * k, bx - bw / 2, by - 6 * k);
        fillVertical(cr, palette::green.lighter(0.1), palette::green.darker(0.2), by - 6 * k, by + 16 * k);
        setColour(cr, palette::green.darker(0.35));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

// The word for fat as the New food screen writes it after a figure (" g Fett "): the unit and the
// blanks dropped, the first letter upper-cased ("Fett").
std::string fatWord(const std::string& suffix) {
    std::string word = suffix;
    auto blank = [](char c) { return c == ' '; };
    while (!word.empty() && blank(word.front())) word.erase(word.begin());
    while (!word.empty() && blank(word.back())) word.pop_back();
    // Works on the trimmed text, as the unit is looked for at the very start: " g Fett " becomes
    // "g Fett", then "Fett". A blank still left inside means more than one word and throws, as
    // does an empty result.
    if (word.rfind("g ", 0) == 0) word.erase(0, 2);
    if (word.empty() || word.find(' ') != std::string::npos)
        throw std::runtime_error("the fat suffix '" + suffix + "' is not a unit and one word");
    return capitalised(word);
}

// "4.5" in English, "4,5" in the other five languages.
std::string decimal(const std::string& text, const std::string& lang) {
    // Replaces every dot, so it suits short figures such as "4.5 g", not sentences.
    std::string out = text;
    if (lang != "en")
        for (char& c : out)
            if (c == '.') c = ',';
    return out;
}

// A nutrition label as printed on food packs, in the words of the New food screen for its language:
// columns per 100 g and per serving, the kcal and fat lines marked in green, the other lines greyed
// out as lines the app does not ask for (so the picture carries no word of another language).
void factsLabel(cairo_t* cr, const ImageEntry& e, const RenderContext& ctx) {
    double w = e.width, h = e.height;
    const std::string lang = e.arg("lang", "en");
    softShadow(cr, 6, 7, w - 12, h - 12, 4, 3, 0.2);
    cairo_rectangle(cr, 4, 4, w - 8, h - 8);
    setColour(cr, palette::white);
    cairo_fill_preserve(cr);
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A filled bar whose top edge is at y, leaving 12 free at each side.
    auto rule = [&](double y, double thick) {
        cairo_rectangle(cr, 12, y, w - 24, thick);
        setColour(cr, palette::ink);
        cairo_fill(cr);
    };
    // the name column, then the two figure columns, the last ending at the frame's inner edge
    const double secondW = 94, secondCol = w - 14 - secondW, firstW = 86, firstCol = secondCol - 4 - firstW;
    // the column heads, the serving's size under its own
    TextStyle head;
    head.colour = palette::ink;
    head.size = 16;
    // The phrases are lookup keys for ctx.text, which gets the label's language along with them.
    drawText(cr, ctx.text("With 100 gr", lang), head, firstCol, 12, firstW, 36);
    drawText(cr, ctx.text("Per serving", lang), head, secondCol, 10, secondW, 28);
    TextStyle size = head;
    size.size = 12;
    size.weight = Weight::regular;
    drawText(cr, "(30 g)", size, secondCol, 34, secondW, 14);
    rule(52, 5);
    struct Row {
        std::string name, per100, perServing;
    };
    // The figures must agree with the 30 g serving in the head: 400 x 0.3 = 120 and 15 x 0.3 =
    // 4.5.
    const Row marked[] = {{"Kcal", "400", "120"},
                          {fatWord(ctx.text(" fat ", lang)), "15 g", decimal("4.5 g", lang)}};
    const int rows = 6;
    // The rows share what is left between the heads and a bottom margin of 12: at h = 290 each is
    // (290 - 12 - 62) / 6 = 36 high.
    double y = 62, rowH = (h - 12 - y) / rows;
    for (int i = 0; i < rows; ++i, y += rowH) {
        // The limit must match the number of entries in marked, which is indexed by i.
        if (i < 2) {
            roundedRect(cr, 9, y + 1, w - 18, rowH - 2, 5);
            setColour(cr, palette::green, 0.45);
            cairo_fill_preserve(cr);
            setColour(cr, palette::green.darker(0.2));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            TextStyle cellStyle;
            cellStyle.colour = palette::ink;
            cellStyle.size = 17;
            TextStyle nameStyle = cellStyle;
            nameStyle.alignLeft = true;
            drawText(cr, marked[i].name, nameStyle, 18, y, firstCol - 24, rowH);
            drawText(cr, marked[i].per100, cellStyle, firstCol, y, firstW, rowH);
            drawText(cr, marked[i].perServing, cellStyle, secondCol, y, secondW, rowH);
        } else {
            // a line the app does not ask for: its name and figures as grey bars
            const double barH = rowH * 0.26, barY = y + (rowH - barH) / 2;
            // Rows 3 and 5 are indented like sub-entries. The indent is taken off the bar's width,
            // so its right end stays at 18 + nameW.
            const double nameW = (i % 2 ? 0.62 : 0.8) * (firstCol - 30), indent = i == 3 || i == 5 ? 12 : 0;
            roundedRect(cr, 18 + indent, barY, nameW - indent, barH, barH / 2);
            roundedRect(cr, firstCol + firstW * 0.3, barY, firstW * 0.4, barH, barH / 2);
            roundedRect(cr, secondCol + secondW * 0.32, barY, secondW * 0.36, barH, barH / 2);
            setColour(cr, palette::grey.lighter(0.35));
            cairo_fill(cr);
        }
        // The line under the second row is twice as thick, setting the marked pair apart from the
        // grey rows.
        rule(y + rowH - 0.5, i == 1 ? 1.6 : 0.8);
    }
}

}  // namespace

// The one function here visible to other files. Assigning by key means a recipe already stored
// under the same name is replaced.
void addFigureRecipes(std::map<std::string, Recipe>& t) {
    t["bubble"] = bubble;
    t["finger"] = finger;
    t["cat"] = cat;
    t["factsLabel"] = factsLabel;
}

}  // namespace media
