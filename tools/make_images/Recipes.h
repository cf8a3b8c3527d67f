#pragma once
// Drawing routines, one per kind of image in the image list. Each draws into a context already
// scaled so that one unit is one point, over a transparent surface of the entry's size.
#include <cairo.h>

#include <map>
#include <string>

#include "ImageList.h"

namespace media {

struct RenderContext {
    // key -> language code -> text, for the words pictures carry: the five meal names on the meal
    // icons, and the New food screen's words on the nutrition label (kTextKeys in main.cpp)
    std::map<std::string, std::map<std::string, std::string>> texts;

    // The text of `key` in `lang`; throws std::runtime_error naming both when there is none.
    const std::string& text(const std::string& key, const std::string& lang) const;
};

using Recipe = void (*)(cairo_t*, const ImageEntry&, const RenderContext&);

// The routine for a recipe name, or nullptr when the list names one that does not exist.
Recipe findRecipe(const std::string& name);

// The families register themselves here (one function per source file keeps the table in one place).
void addPlateRecipes(std::map<std::string, Recipe>& table);
void addIconRecipes(std::map<std::string, Recipe>& table);
void addFigureRecipes(std::map<std::string, Recipe>& table);
void addPaperRecipes(std::map<std::string, Recipe>& table);

}  // namespace media
