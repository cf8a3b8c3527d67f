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

    PangoLayout* layout(const std::string& text, const TextStyle& style);
    Size measure(const std::string& text, const TextStyle& style);
    bool usesAppFontConfig() const { return appConfig_; }

  private:
    PangoFontMap* fontMap_ = nullptr;
    PangoContext* context_ = nullptr;
    bool appConfig_ = false;
    std::map<std::string, PangoLayout*> layouts_;
};

// The family and weight a name of the app's fonts stands for when the app's font file is absent.
struct FontFace {
    std::string family;
    PangoWeight weight;
};
FontFace builtInFontFace(const std::string& appFontName);

}  // namespace eng
