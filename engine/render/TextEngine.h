#pragma once
// Private to the renderer: includes pango and cairo.
#include <pango/pangocairo.h>

#include <array>
#include <map>
#include <string>

#include "engine/display/DisplayContext.h"

namespace eng {

// The linear part of the device transform a text is laid out for (cairo's xx, yx, xy, yy): glyph
// positions are rounded to device pixels, so a layout belongs to one scale.
using TextScale = std::array<double, 4>;

// Lays out texts with Pango in the app's fonts and keeps the layouts, so a text that does not
// change is shaped once, not every frame.
class TextEngine {
  public:
    explicit TextEngine(const std::string& resourcesDir);
    ~TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    // A layout for drawing at `scale`, fitted to its box by the rule TextStyle states; owned by
    // the engine, valid until the next call.
    PangoLayout* layout(const std::string& text, const TextStyle& style, const TextScale& scale);
    // A layout whose glyphs are not put on whole device pixels, so that it draws right at any
    // scale: for a text whose scale changes from frame to frame. Fitted as layout() fits, owned
    // by the engine, valid until the next call.
    PangoLayout* scalableLayout(const std::string& text, const TextStyle& style);
    // What fitting makes of a text, decided once at the screen's scale (the scale texts are drawn
    // at unless turned or scaled) and kept for every scale it is drawn at.
    const TextFitting& fit(const std::string& text, const TextStyle& style);
    Size measure(const std::string& text, const TextStyle& style) { return fit(text, style).extent; }
    void setContentScale(double s) { contentScale_ = s; }
    bool usesAppFontConfig() const { return appConfig_; }

  private:
    // How a text is to be laid out: at which size, with which words shortened, cut where.
    struct Plan {
        double size = 0;
        std::string text;
        bool ellipsizeLine = false;    // a label cut at its width
        bool ellipsizeHeight = false;  // a box's text cut after its last whole line
        TextFitting fitting;
    };
    PangoContext* contextFor(const TextScale& scale);
    const Plan& plan(const std::string& text, const TextStyle& style);
    // A bare layout of the text at one size, with the box's width (wrapping at words) when it has one.
    PangoLayout* plainLayout(PangoContext* context, const std::string& text, const TextStyle& style,
                             double size) const;
    void applyCuts(PangoLayout* layout, const Plan& plan, const TextStyle& style) const;
    // The plan's layout made in `context` and kept under `key`, within the bound on kept layouts.
    PangoLayout* keepLayout(std::string key, PangoContext* context, const Plan& plan, const TextStyle& style);
    bool fitsBox(PangoLayout* layout, const TextStyle& style) const;
    // The text with every word wider than the box cut to end in "…" (at the given size).
    std::string shortenLongWords(PangoContext* context, const std::string& text, const TextStyle& style,
                                 double size) const;

    PangoFontMap* fontMap_ = nullptr;
    PangoContext* scalableContext_ = nullptr;
    bool appConfig_ = false;
    double contentScale_ = 2;
    std::map<TextScale, PangoContext*> contexts_;
    std::map<std::string, PangoLayout*> layouts_;
    std::map<std::string, Plan> plans_;
};

// The family and weight a name of the app's fonts stands for when the app's font file is absent.
struct FontFace {
    std::string family;
    PangoWeight weight;
};
FontFace builtInFontFace(const std::string& appFontName);

}  // namespace eng
