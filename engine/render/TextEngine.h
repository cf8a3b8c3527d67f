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

    // A layout for drawing at `scale`; owned by the engine, valid until the next call.
    PangoLayout* layout(const std::string& text, const TextStyle& style, const TextScale& scale);
    // Sizes are those of the screen's scale, the scale texts are drawn at unless turned or scaled.
    Size measure(const std::string& text, const TextStyle& style);
    void setContentScale(double s) { contentScale_ = s; }
    bool usesAppFontConfig() const { return appConfig_; }

  private:
    PangoContext* contextFor(const TextScale& scale);

    PangoFontMap* fontMap_ = nullptr;
    bool appConfig_ = false;
    double contentScale_ = 2;
    std::map<TextScale, PangoContext*> contexts_;
    std::map<std::string, PangoLayout*> layouts_;
};

// The family and weight a name of the app's fonts stands for when the app's font file is absent.
struct FontFace {
    std::string family;
    PangoWeight weight;
};
FontFace builtInFontFace(const std::string& appFontName);

}  // namespace eng
