#include "Drawings.h"

#include <cmath>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <utility>

#include "Paint.h"

namespace media {
namespace {

// Every drawing works in a 100 x 100 box whose ink fills it the way a glyph's ink fills drawEmoji's square.
constexpr double kBox = 100;

const Rgb kSkin{1.0, 0.79, 0.24};  // the emoji font's default skin
const Rgb kHair{0.43, 0.30, 0.26};

using Point = std::pair<double, double>;

// A limb or a stick: a thick stroke with round ends through the points.
void limb(cairo_t* cr, std::initializer_list<Point> points, double width, const Rgb& colour) {
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    setColour(cr, colour);
    cairo_stroke(cr);
}

// A bottle's outline: cap on top, a neck, round shoulders, a body with rounded foot corners.
struct BottleShape {
    double cx, top, capH, neckHalf, neckBottom, bodyHalf, shoulderBottom, bottom;
};

void bottleBody(cairo_t* cr, const BottleShape& b) {
    double l = b.cx - b.bodyHalf, r = b.cx + b.bodyHalf, foot = b.bodyHalf * 0.35;
    double neckTop = b.top + b.capH;
    cairo_new_path(cr);
    cairo_move_to(cr, b.cx - b.neckHalf, neckTop);
    cairo_line_to(cr, b.cx - b.neckHalf, b.neckBottom);
    cairo_curve_to(cr, b.cx - b.neckHalf, b.neckBottom + (b.shoulderBottom - b.neckBottom) * 0.45, l,
                   b.neckBottom + (b.shoulderBottom - b.neckBottom) * 0.4, l, b.shoulderBottom);
    cairo_line_to(cr, l, b.bottom - foot);
    cairo_curve_to(cr, l, b.bottom, l, b.bottom, l + foot, b.bottom);
    cairo_line_to(cr, r - foot, b.bottom);
    cairo_curve_to(cr, r, b.bottom, r, b.bottom, r, b.bottom - foot);
    cairo_line_to(cr, r, b.shoulderBottom);
    cairo_curve_to(cr, r, b.neckBottom + (b.shoulderBottom - b.neckBottom) * 0.4, b.cx + b.neckHalf,
                   b.neckBottom + (b.shoulderBottom - b.neckBottom) * 0.45, b.cx + b.neckHalf, b.neckBottom);
    cairo_line_to(cr, b.cx + b.neckHalf, neckTop);
    cairo_close_path(cr);
}

// A bottle of glass with a liquid in it up to `level` (a y), a cap and, when `band` is set, a paper band.
void drawBottle(cairo_t* cr, const BottleShape& b, const Rgb& glass, const Rgb& liquid, double level,
                const Rgb& cap, bool band) {
    bottleBody(cr, b);
    setColour(cr, glass);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // the liquid, with a gentle surface
    cairo_move_to(cr, 0, level);
    cairo_curve_to(cr, b.cx - 10, level - 3, b.cx + 10, level + 3, kBox, level);
    cairo_line_to(cr, kBox, kBox);
    cairo_line_to(cr, 0, kBox);
    cairo_close_path(cr);
    fillVertical(cr, liquid.lighter(0.1), liquid.darker(0.12), level, b.bottom);
    cairo_new_path(cr);
    if (band) {
        double y0 = b.shoulderBottom + (b.bottom - b.shoulderBottom) * 0.22;
        double y1 = b.shoulderBottom + (b.bottom - b.shoulderBottom) * 0.62;
        cairo_rectangle(cr, 0, y0, kBox, y1 - y0);
        setColour(cr, palette::white);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, y0 + (y1 - y0) * 0.38, kBox, (y1 - y0) * 0.24);
        setColour(cr, cap.lighter(0.25));
        cairo_fill(cr);
    }
    // the shine of the glass down its left side
    cairo_rectangle(cr, b.cx - b.bodyHalf * 0.68, b.shoulderBottom + 2, b.bodyHalf * 0.2,
                    (b.bottom - b.shoulderBottom) * 0.72);
    setColour(cr, palette::white, 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
    bottleBody(cr, b);
    setColour(cr, glass.mix(liquid, 0.5).darker(0.3));
    cairo_set_line_width(cr, 2.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    roundedRect(cr, b.cx - b.neckHalf - 2.5, b.top, 2 * b.neckHalf + 5, b.capH + 1, 2.5);
    fillVertical(cr, cap.lighter(0.15), cap.darker(0.15), b.top, b.top + b.capH);
    setColour(cr, cap.darker(0.3));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A plain bottle of water, the picture for every drink poured from a bottle (water, milk, juice).
void plainBottle(cairo_t* cr) {
    BottleShape b{50, 0, 12, 9, 24, 22, 44, 100};
    drawBottle(cr, b, Rgb{0.84, 0.94, 0.99}, Rgb{0.45, 0.74, 0.96}, 50, Rgb{0.16, 0.47, 0.82}, true);
}

// A tall bottle of golden oil with olives beside it.
void oilBottle(cairo_t* cr) {
    BottleShape b{38, 0, 10, 6, 34, 19, 54, 100};
    drawBottle(cr, b, Rgb{0.97, 0.95, 0.80}, Rgb{0.93, 0.72, 0.10}, 40, Rgb{0.30, 0.48, 0.18}, false);
    drawEmoji(cr, "🫒", 74, 78, 44);
}

// A carton of milk seen from a front corner: gable top, white sides, a blue band with a drop of milk.
void milkCarton(cairo_t* cr) {
    const Rgb blue{0.12, 0.53, 0.90}, edge = blue.darker(0.35);
    auto face = [&](std::initializer_list<Point> corners, const Rgb& colour) {
        bool first = true;
        for (const auto& [x, y] : corners) {
            if (first)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
            first = false;
        }
        cairo_close_path(cr);
        setColour(cr, colour);
        cairo_fill_preserve(cr);
        setColour(cr, edge);
        cairo_set_line_width(cr, 2.2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    };
    face({{40, 9}, {62, 9}, {62, 16}, {40, 16}}, Rgb{0.85, 0.92, 0.98});    // the sealed fin on the ridge
    face({{22, 36}, {40, 16}, {58, 36}}, Rgb{0.93, 0.96, 1.0});             // front gable
    face({{40, 16}, {62, 16}, {80, 34}, {58, 36}}, Rgb{0.80, 0.88, 0.96});  // roof
    face({{58, 36}, {80, 34}, {80, 94}, {58, 98}}, Rgb{0.86, 0.90, 0.95});  // side
    face({{22, 36}, {58, 36}, {58, 98}, {22, 98}}, palette::white);         // front
    face({{22, 66}, {58, 66}, {58, 98}, {22, 98}}, blue);                   // front band
    face({{58, 66}, {80, 63}, {80, 94}, {58, 98}}, blue.darker(0.2));       // side band
    // a drop of milk on the band
    cairo_move_to(cr, 40, 70);
    cairo_curve_to(cr, 44, 77, 47, 81, 47, 85);
    cairo_arc(cr, 40, 85, 7, 0, M_PI);
    cairo_curve_to(cr, 33, 81, 36, 77, 40, 70);
    cairo_close_path(cr);
    setColour(cr, palette::white);
    cairo_fill(cr);
}

// The water of the swimming pictures: a wavy top, a darker band of waves lower down.
void water(cairo_t* cr, double top) {
    const Rgb blue{0.16, 0.71, 0.96};
    cairo_new_path(cr);
    cairo_move_to(cr, 0, top + 4);
    for (int i = 0; i < 4; ++i) {
        double x0 = i * 25;
        cairo_curve_to(cr, x0 + 7, top - 3, x0 + 18, top - 3, x0 + 25, top + 4);
    }
    cairo_line_to(cr, 100, 100);
    cairo_line_to(cr, 0, 100);
    cairo_close_path(cr);
    setColour(cr, blue);
    cairo_fill(cr);
    double band = top + (100 - top) * 0.45;
    cairo_move_to(cr, 0, band + 4);
    for (int i = 0; i < 4; ++i) {
        double x0 = i * 25;
        cairo_curve_to(cr, x0 + 7, band - 3, x0 + 18, band - 3, x0 + 25, band + 4);
    }
    cairo_line_to(cr, 100, 100);
    cairo_line_to(cr, 0, 100);
    cairo_close_path(cr);
    setColour(cr, blue.darker(0.18));
    cairo_fill(cr);
}

// A gymnast on tiptoe, one leg stretched back, her raised hand twirling a ribbon that coils down
// beside her.
void rhythmicGymnast(cairo_t* cr) {
    const Rgb leotard{0.85, 0.16, 0.45}, ribbon{0.90, 0.22, 0.21};
    // the ribbon, behind her: a coil falling from the stick's tip
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 8);
    const int steps = 160;
    const double turns = 3.2;
    for (int i = 1; i <= steps; ++i) {
        double t = double(i) / steps, a = t * 2 * M_PI * turns;
        double rx = 7 + 6 * t, ry = 6 + 4 * t;
        cairo_line_to(cr, 15 + rx * std::sin(a), 8 + 78 * t + ry * (1 - std::cos(a)));
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 4);
    setColour(cr, ribbon);
    cairo_stroke(cr);
    // the arm held out for balance, behind the body
    limb(cr, {{56, 36}, {68, 40}, {80, 36}}, 6, kSkin.darker(0.08));
    // legs: the standing one on its toes, the other stretched back and up
    limb(cr, {{56, 58}, {56, 77}, {57, 95}}, 9, kSkin);
    limb(cr, {{58, 56}, {77, 47}, {96, 38}}, 9, kSkin);
    // the leotard, shoulders to hips
    limb(cr, {{51, 35}, {57, 56}}, 16, leotard);
    // head with the hair in a bun
    cairo_arc(cr, 37, 13, 5, 0, 2 * M_PI);
    setColour(cr, kHair);
    cairo_fill(cr);
    cairo_arc(cr, 44, 21, 9, 0, 2 * M_PI);
    setColour(cr, kSkin);
    cairo_fill(cr);
    cairo_arc(cr, 44, 21, 9, M_PI * 0.85, M_PI * 1.75);
    cairo_close_path(cr);
    setColour(cr, kHair);
    cairo_fill(cr);
    // the arm raised to the stick, and the stick
    limb(cr, {{48, 34}, {36, 28}, {26, 19}}, 6, kSkin);
    limb(cr, {{26, 19}, {13, 8}}, 2.6, Rgb{0.40, 0.40, 0.45});
}

// Two synchronised swimmers above the water line, mirror images with their hair in buns, each with
// her outer arm raised high.
void synchronisedSwimmers(cairo_t* cr) {
    const Rgb suit{0.85, 0.16, 0.45};
    for (int side : {-1, 1}) {
        double x = 50 + side * 20;
        auto sx = [&](double dx) { return x + side * dx; };             // dx > 0 is away from the middle
        limb(cr, {{sx(8), 64}, {sx(14), 40}, {sx(17), 10}}, 7, kSkin);  // the raised arm
        limb(cr, {{sx(-9), 66}, {sx(-17), 62}}, 7, kSkin);              // the other, on the water
        cairo_arc(cr, x, 64, 12, M_PI, 2 * M_PI);                       // shoulders in the suit
        cairo_close_path(cr);
        setColour(cr, suit);
        cairo_fill(cr);
        cairo_arc(cr, sx(-1), 30, 5, 0, 2 * M_PI);  // bun
        setColour(cr, kHair);
        cairo_fill(cr);
        cairo_arc(cr, x, 44, 10, 0, 2 * M_PI);  // head
        setColour(cr, kSkin);
        cairo_fill(cr);
        cairo_arc(cr, x, 44, 10, M_PI * 1.05, M_PI * 1.95);  // hair
        cairo_close_path(cr);
        setColour(cr, kHair);
        cairo_fill(cr);
    }
    water(cr, 62);
}

using Drawing = void (*)(cairo_t*);

const std::map<std::string, Drawing>& drawings() {
    static const std::map<std::string, Drawing> table = {
        {"@bottle", plainBottle},
        {"@oil", oilBottle},
        {"@milk", milkCarton},
        {"@gymnastRibbon", rhythmicGymnast},
        {"@synchronisedSwimmers", synchronisedSwimmers},
    };
    return table;
}

}  // namespace

bool isDrawingName(const std::string& name) {
    return !name.empty() && name[0] == '@';
}

void drawDrawing(cairo_t* cr, const std::string& name, double cx, double cy, double size) {
    auto it = drawings().find(name);
    if (it == drawings().end()) throw std::runtime_error("no drawing named '" + name + "'");
    cairo_save(cr);
    cairo_translate(cr, cx - size / 2, cy - size / 2);
    cairo_scale(cr, size / kBox, size / kBox);
    cairo_new_path(cr);
    it->second(cr);
    cairo_restore(cr);
}

}  // namespace media
