#pragma once
// Drawing helpers shared by every recipe: the app's palette, rounded shapes, gradients, text and emoji.
// All coordinates are points; the caller has already scaled the context for 1x or 2x.
#include <cairo.h>

#include <string>

namespace media {

struct Rgb {
    double r, g, b;
    Rgb mix(const Rgb& other, double t) const;  // t = 0 keeps this colour, 1 gives `other`
    Rgb darker(double amount) const;            // towards black
    Rgb lighter(double amount) const;           // towards white
};

namespace palette {
inline constexpr Rgb green{159 / 255.0, 193 / 255.0, 110 / 255.0};
inline constexpr Rgb lilac{97 / 255.0, 77 / 255.0, 170 / 255.0};
inline constexpr Rgb white{1, 1, 1};
inline constexpr Rgb ink{0.16, 0.14, 0.22};
inline constexpr Rgb grey{0.62, 0.62, 0.66};
inline constexpr Rgb gold{0.91, 0.75, 0.30};
inline constexpr Rgb skin{1.0, 0.84, 0.67};
inline constexpr Rgb red{0.84, 0.29, 0.29};
}  // namespace palette

// "green", "lilac", "white", "grey"; anything else is a programming error in the list.
Rgb colourNamed(const std::string& name);

// The text with its first letter upper-cased, whatever the script ("école" -> "École").
std::string capitalised(const std::string& text);

void setColour(cairo_t* cr, const Rgb& c, double alpha = 1.0);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// Fills the current path with a top-to-bottom gradient, keeping the path.
void fillVertical(cairo_t* cr, const Rgb& top, const Rgb& bottom, double y0, double y1);
// A soft dark band inside the top of the current path: the look of a pressed, inset control.
void insetShade(cairo_t* cr, double x, double y, double w, double h);
// Layers of faint dark copies of a rounded rectangle, a cheap soft shadow.
void softShadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread, double alpha);

enum class Weight { light, regular, bold };
struct TextStyle {
    Weight weight = Weight::bold;
    double size = 12;  // largest size in points; shrunk until the text fits its box
    Rgb colour = palette::white;
    std::string family = "Quicksand";
    bool alignLeft = false;  // centred in the box unless set
};
// Lays the text in the box (centred, or at its left edge), vertically centred, shrinking it until it fits (at
// most two lines when it must wrap).
void drawText(cairo_t* cr, const std::string& text, const TextStyle& style, double x, double y, double w,
              double h);

// Draws one emoji (or any short text in the colour emoji font) so that its ink fits a square of
// `size` points centred at (cx, cy).
void drawEmoji(cairo_t* cr, const std::string& emoji, double cx, double cy, double size, double alpha = 1.0);

// Turns the pixels of an image surface to greys, keeping alpha.
void desaturate(cairo_surface_t* surface);

}  // namespace media
