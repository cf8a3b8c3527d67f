#pragma once
// Private to the renderer: includes pango and cairo.
#include <pango/pangocairo.h>

#include <map>
#include <string>

#include "engine/display/DisplayContext.h"

namespace eng {

// Lays out texts with Pango in the app's fonts and keeps the layouts, so a text that does not
// change is shaped once, not every frame.
class TextEngine {
  public:
    explicit TextEngine(const std::string& resourcesDir);
    ~TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    // The layout drawn for a text: fitted to its box by the rule TextStyle states.
    PangoLayout* layout(const std::string& text, const TextStyle& style);
    const TextFitting& fit(const std::string& text, const TextStyle& style);
    Size measure(const std::string& text, const TextStyle& style) { return fit(text, style).extent; }
    bool usesAppFontConfig() const { return appConfig_; }

  private:
    struct Fitted {
        PangoLayout* layout = nullptr;
        TextFitting fitting;
    };
    const Fitted& fitted(const std::string& text, const TextStyle& style);
    // A bare layout of the text at one size, with the box's width (wrapping at words) when it has one.
    PangoLayout* plainLayout(const std::string& text, const TextStyle& style, double size) const;
    bool fitsBox(PangoLayout* layout, const TextStyle& style) const;
    // The text with every word wider than the box cut to end in "…" (at the given size).
    std::string shortenLongWords(const std::string& text, const TextStyle& style, double size) const;

    PangoFontMap* fontMap_ = nullptr;
    PangoContext* context_ = nullptr;
    bool appConfig_ = false;
    std::map<std::string, Fitted> layouts_;
};

// The family and weight a name of the app's fonts stands for when the app's font file is absent.
struct FontFace {
    std::string family;
    PangoWeight weight;
};
FontFace builtInFontFace(const std::string& appFontName);

}  // namespace eng
