/*
 * Holds the food chooser's fixed lists as translation keys and turns them into labels. The steps
 * hand each other translated text, not keys, so the lookups work backwards: they translate each
 * key and compare the result with the label received. A label is therefore found only if
 * `language` yields the same text as when the label was made.
 */
#include "app/logging/ChooserLists.h"

#include "app/core/Translations.h"

namespace fg {

// The position in this table links a category to its subcategories: entry i belongs to list i in
// `subcategoriesOf`. Moving, adding or removing a row here means doing the same there.
const Category kCategories[kCategoryCount] = {
    {"Meat", "FoodBtn1", "assets/icons/food/meat.png"},
    {"Fish", "FoodBtn2", "assets/icons/food/fish.png"},
    {"Pasta", "FoodBtn3", "assets/icons/food/pasta.png"},
    {"Condiments", "FoodBtn4", "assets/icons/food/pepper.png"},
    {"Dairy products", "FoodBtn5", "assets/icons/food/cheese.png"},
    {"Bread", "FoodBtn6", "assets/icons/food/muffin.png"},
    {"Fruit", "FoodBtn7", "assets/icons/food/apple.png"},
    {"Vegetables", "FoodBtn8", "assets/icons/food/carrot.png"},
    {"Beverages", "FoodBtn9", "assets/icons/food/lemonSoda.png"},
    {"Prepared meals", "FoodBtn10", "assets/icons/food/tray.png"},
    {"Eat out", "FoodBtn11", "assets/icons/food/plate.png"},
    {"Entered by the user", "FoodBtn12", "assets/icons/food/chefsHat.png", true},
};

namespace {

struct Subcategories {
    std::vector<const char*> keys;
    std::vector<const char*> literals;  // shown and stored the same in every language
};

// `category` must be from 0 to `kCategoryCount` - 1; it is not checked. The lists are built on the
// first call and live until the program ends, so the returned reference stays valid.
const Subcategories& subcategoriesOf(int category) {
    static const Subcategories lists[kCategoryCount] = {
        {{"Pork", "Lamb", "Veal", "Chicken", "Turkey", "Cooked pork meat"}, {}},
        {{"Fish", "Seafood"}, {}},
        {{"Pasta", "Eggs", "Cereals"}, {}},
        {{"Condiments", "Sauces"}, {}},
        {{"Milk", "Cheese", "Yogurt"}, {}},
        {{"Bread", "Desserts", "Sweets"}, {}},
        {{"Fruit", "Nuts"}, {}},
        {{"Vegetables", "Legumes"}, {}},
        {{"Beverages", "Juices", "Coffee", "Alcoholic drinks"}, {}},
        {{"Meat meals", "Fish meals", "Rice meals", "Pasta meals", "Other kind of meals"}, {}},
        {{"Chinese food", "Mexican food"}, {"Burger King", "KFC", "McDonalds"}},
        {{}, {}},
    };
    return lists[category];
}

constexpr const char* kCookingKeys[] = {"Raw",     "Roasted",  "Fried",  "Baked",  "Steamed", "Baked in salt",
                                        "Grilled", "Battered", "Cooked", "Boiled", "Smoked",  "Canned"};

// These must be spelled exactly like the keys in `subcategoriesOf`, as both are translated and
// then compared. "Pasta" is here and gets the cooking step; "Cereals", from the same category,
// does not.
constexpr const char* kCookingSubcategories[] = {
    "Pork", "Lamb",    "Veal",  "Chicken", "Turkey",     "Cooked pork meat",
    "Fish", "Seafood", "Pasta", "Eggs",    "Vegetables", "Legumes"};

}  // namespace

std::vector<std::string> subcategoriesFor(std::string_view categoryLabel, const Translations& t,
                                          std::string_view language) {
    for (int i = 0; i < kCategoryCount; ++i) {
        if (t.get(kCategories[i].key, language) != categoryLabel) continue;
        std::vector<std::string> out;
        const Subcategories& s = subcategoriesOf(i);
        // Translated labels come first, then the literals: "Eat out" gives its two translated
        // cuisines followed by the three restaurant names.
        for (const char* k : s.keys) out.push_back(t.get(k, language));
        for (const char* l : s.literals) out.emplace_back(l);
        return out;
    }
    return {};
}

std::vector<std::string> cookingLabels(const Translations& t, std::string_view language) {
    std::vector<std::string> out;
    for (const char* k : kCookingKeys) out.push_back(t.get(k, language));
    return out;
}

bool needsCookingStep(std::string_view subcategoryLabel, const Translations& t, std::string_view language) {
    // The comparison is on translated text, so a subcategory whose text in this language equals
    // that of a listed key gets the step too.
    for (const char* k : kCookingSubcategories)
        if (t.get(k, language) == subcategoryLabel) return true;
    return false;
}

}  // namespace fg
