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
    std::string_view kind;  // the kind of food it holds, which decides the icons its rows may use
};
inline constexpr std::array<Subcategory, 37> kSubcategories = {{
    {"Pork", false, "meat"},
    {"Lamb", false, "meat"},
    {"Veal", false, "meat"},
    {"Chicken", false, "meat"},
    {"Turkey", false, "meat"},
    {"Cooked pork meat", false, "meat"},
    {"Fish", false, "fish"},
    {"Seafood", false, "fish"},
    {"Pasta", false, "pasta"},
    {"Eggs", false, "egg"},
    {"Cereals", false, "cereal"},
    {"Condiments", false, "fat or seasoning"},
    {"Sauces", false, "sauce"},
    {"Milk", false, "milk"},
    {"Cheese", false, "cheese"},
    {"Yogurt", false, "yogurt"},
    {"Bread", false, "bread"},
    {"Desserts", false, "dessert"},
    {"Sweets", false, "sweet"},
    {"Fruit", false, "fruit"},
    {"Nuts", false, "nut"},
    {"Vegetables", false, "vegetable"},
    {"Legumes", false, "legume"},
    {"Beverages", false, "drink"},
    {"Juices", false, "drink"},
    {"Coffee", false, "drink"},
    {"Alcoholic drinks", false, "drink"},
    {"Meat meals", false, "dish"},
    {"Fish meals", false, "dish"},
    {"Rice meals", false, "dish"},
    {"Pasta meals", false, "dish"},
    {"Other kind of meals", false, "dish"},
    {"Chinese food", false, "dish"},
    {"Mexican food", false, "dish"},
    {"Burger King", true, "restaurant"},
    {"KFC", true, "restaurant"},
    {"McDonalds", true, "restaurant"},
}};

// The icons each kind of food may use (file names under assets/icons/food/, without ".png"), so that
// a bread is never shown as a cupcake or a drink, an oil as a chili, an egg or nuts as an empty plate.
struct FoodKind {
    std::string_view name;
    std::string_view icons;  // separated by blanks
};
inline constexpr std::array<FoodKind, 20> kFoodKinds = {{
    {"meat", "meat pincho hamburger"},
    {"fish", "fish"},
    {"pasta", "pasta"},
    {"egg", "egg"},
    {"cereal", "rice spoon plate"},
    {"fat or seasoning", "oil candy spoon"},
    {"sauce", "spoon"},
    {"milk", "milk spoon"},
    {"cheese", "cheese"},
    {"yogurt", "cup"},
    {"bread", "bread"},
    {"dessert", "sundae icecream muffin strawberry"},
    {"sweet", "candy muffin"},
    {"fruit", "apple cherry strawberry pineapple"},
    {"nut", "nuts apple spoon"},
    {"vegetable", "carrot pepper"},
    {"legume", "soup"},
    {"drink", "bottle cup lemonSoda beer"},
    {"dish", "tray plate soup pasta fish pizza pincho hamburger bread spoon chips meat carrot rice egg"},
    {"restaurant",
     "hamburger chips meat pincho tray plate rice carrot muffin sundae icecream cup bottle lemonSoda"},
}};

// The subcategory of the user's own foods: no shipped food may carry its text.
inline constexpr std::string_view kOwnFoodsKey = "Entered by the user";

}  // namespace fg::tools
