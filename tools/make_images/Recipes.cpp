/*
 * Resolves names for the renderer: a picture's words by key and language, and its drawing routine
 * by recipe name.
 */
#include "Recipes.h"

#include <stdexcept>

namespace media {

const std::string& RenderContext::text(const std::string& key, const std::string& lang) const {
    auto byKey = texts.find(key);
    if (byKey != texts.end()) {
        auto byLang = byKey->second.find(lang);
        // An empty translation counts as missing and reaches the throw.
        if (byLang != byKey->second.end() && !byLang->second.empty()) return byLang->second;
    }
    throw std::runtime_error("no " + lang + " text for '" + key + "'");
}

Recipe findRecipe(const std::string& name) {
    // Built once on first use; C++ guards this initialisation, which main's concurrent workers
    // need.
    static const std::map<std::string, Recipe> table = [] {
        std::map<std::string, Recipe> t;
        addPlateRecipes(t);
        addIconRecipes(t);
        addFigureRecipes(t);
        addPaperRecipes(t);
        return t;
    }();
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
}

}  // namespace media
