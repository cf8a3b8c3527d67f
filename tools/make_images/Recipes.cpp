#include "Recipes.h"

namespace media {

Recipe findRecipe(const std::string& name) {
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
