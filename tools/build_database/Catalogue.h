#pragma once
#include <array>
#include <string_view>

namespace fg::tools {

// The six languages in the order of the source tables' name columns, with their food tables.
struct Language {
    std::string_view code;
    std::string_view foodTable;
};
inline constexpr std::array<Language, 6> kLanguages = {{
    {"en", "foodsEn"},
    {"es", "foodsEs"},
    {"de", "foodsDe"},
    {"fr", "foodsFr"},
    {"it", "foodsIt"},
    {"pt", "foodsPt"},
}};

// Every subcategory the chooser offers, in chooser order. The restaurant ones are stored as these
// literal texts in every table; the others as the text of the key in the table's language.
struct Subcategory {
    std::string_view key;
    bool literal;
};
inline constexpr std::array<Subcategory, 37> kSubcategories = {{
    {"Pork", false},
    {"Lamb", false},
    {"Veal", false},
    {"Chicken", false},
    {"Turkey", false},
    {"Cooked pork meat", false},
    {"Fish", false},
    {"Seafood", false},
    {"Pasta", false},
    {"Eggs", false},
    {"Cereals", false},
    {"Condiments", false},
    {"Sauces", false},
    {"Milk", false},
    {"Cheese", false},
    {"Yogurt", false},
    {"Bread", false},
    {"Desserts", false},
    {"Sweets", false},
    {"Fruit", false},
    {"Nuts", false},
    {"Vegetables", false},
    {"Legumes", false},
    {"Beverages", false},
    {"Juices", false},
    {"Coffee", false},
    {"Alcoholic drinks", false},
    {"Meat meals", false},
    {"Fish meals", false},
    {"Rice meals", false},
    {"Pasta meals", false},
    {"Other kind of meals", false},
    {"Chinese food", false},
    {"Mexican food", false},
    {"Burger King", true},
    {"KFC", true},
    {"McDonalds", true},
}};

// The subcategory of the user's own foods: no shipped food may carry its text.
inline constexpr std::string_view kOwnFoodsKey = "Entered by the user";

}  // namespace fg::tools
