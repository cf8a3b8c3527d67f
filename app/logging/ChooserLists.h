#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace fg {

class Translations;

// A category tile of the chooser's first step.
struct Category {
    const char* key;      // the label passed on (a translation key)
    const char* viewKey;  // the label shown in the label view
    const char* icon;
    bool ownFoods = false;  // the user's own foods: no subcategory step
};

inline constexpr int kCategoryCount = 12;
extern const Category kCategories[kCategoryCount];

// The subcategory labels for a category label (a text in `language`): the list of the first
// category whose text equals it; nothing for an unknown one or the user's own foods. The three
// restaurant labels are the same in every language.
std::vector<std::string> subcategoriesFor(std::string_view categoryLabel, const Translations& t,
                                          std::string_view language);

// The twelve cooking types' labels in `language`, in button order.
std::vector<std::string> cookingLabels(const Translations& t, std::string_view language);

// Whether a subcategory label (a text in `language`) gets the cooking step.
bool needsCookingStep(std::string_view subcategoryLabel, const Translations& t, std::string_view language);

}  // namespace fg
