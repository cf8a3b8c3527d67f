/*
 * Checks the sums, names and texts of a dish as plain functions over SelectedFood values, with no
 * app, screen or database. fixture() supplies a handful of translations and food() builds one
 * element; the tables of cases feed these to the functions, in English and Spanish where the
 * language decides the result.
 */
#include "app/logging/DishArithmetic.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/core/Translations.h"

namespace fg {
namespace {

// Holds just the texts these tests need. "se" becomes "ra" in Spanish, which shows up in the dish
// labels, and "Change" has no blank or colon after it, so the figures follow it directly in the
// expected text.
Translations fixture() {
    return Translations::fromJson(nlohmann::json::parse(R"({
        "Fried": {"en": "Fried", "es": "Frito"},
        "Battered": {"en": "Battered", "es": "Rebozado"},
        "Canned": {"en": "Canned", "es": "En conserva"},
        "Grilled": {"en": "Grilled", "es": "A la plancha"},
        "Fish": {"en": "Fish", "es": "Pescado"},
        "Entered by the user": {"en": "Entered by the user", "es": "Introducido por el usuario"},
        "Pork": {"en": "Pork", "es": "Cerdo"},
        "se": {"en": "se", "es": "ra"},
        "Total": {"en": "Total", "es": "Total"},
        "Change": {"en": "Change", "es": "Cambio"}
    })"));
}

// One element counts as qty / ref x fgs x cooking factor, so 30, 100 and 4 give 1.2.
SelectedFood food(const char* name, double qty, double ref, double fgs, const char* cooking = "") {
    SelectedFood f;
    f.chosenFood = name;
    f.cookingType = cooking;
    f.quantityChosen = qty;
    f.measureChosen = "gr";
    f.measureDB = "gr";
    f.quantityDB = ref;
    f.FGSDB = fgs;
    f.imageDB = "assets/icons/food/1.png";
    return f;
}

TEST(DishArithmetic, oneRoundingAtTheEndWithCookingFactorsInTheCurrentLanguage) {
    const Translations t = fixture();
    struct Case {
        std::vector<SelectedFood> dish;
        const char* language;
        double total;
    };
    // The sum is rounded to the nearest half with ties going up: 1.25 gives 1.5 and 1.24 gives 1.
    // With a reference of 0 taken as 1, the 50 at 4 each make 200.
    const Case cases[] = {
        {{food("Rice", 30, 100, 4), food("Rice", 30, 100, 4)}, "en", 2.5},  // 2.4, not 1 + 1
        {{food("Chips", 150, 100, 4, "Fried")}, "en", 9.5},                 // 9.6
        {{food("Chips", 150, 100, 4, "Frito")}, "es", 9.5},
        {{food("Chips", 150, 100, 4, "Fried")}, "es", 6},  // English label in Spanish: 1
        {{food("Fish", 100, 100, 5, "Battered")}, "en", 9},
        {{food("Tuna", 100, 100, 5, "Canned")}, "en", 6.5},
        {{food("Steak", 100, 100, 5, "Grilled")}, "en", 5},
        {{food("A", 1, 1, 1.25)}, "en", 1.5},
        {{food("A", 1, 1, 1.24)}, "en", 1},
        {{food("A", 1, 1, 0.7)}, "en", 0.5},
        {{food("A", 1, 1, 1.5), food("B", 1, 1, 1.75)}, "en", 3.5},  // 3.25 goes up
        {{food("Bad", 50, 0, 4)}, "en", 200},                        // a reference of 0 counts as 1
        {{}, "en", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(dishTotal(c.dish, t, c.language), c.total) << c.dish.size();
    EXPECT_DOUBLE_EQ(cookingFactor("Frito", t, "es"), 1.6);
    EXPECT_DOUBLE_EQ(cookingFactor("", t, "en"), 1);
}

TEST(DishArithmetic, oneFoodNamesLeaveSomeSubcategoriesOut) {
    const Translations t = fixture();
    struct Case {
        const char* sub;
        const char* food;
        const char* cooking;
        const char* language;
        const char* name;
    };
    // The blank after the food's name stays even without a cooking label, hence the names that end
    // in one. A subcategory is left out only when it matches the text of the language in use.
    const Case cases[] = {
        {"Pork", "Chop", "Grilled", "en", "Pork Chop Grilled"},
        {"Pork", "Chop", "", "en", "Pork Chop "},
        {"Fish", "Hake", "Fried", "en", "Hake Fried"},
        {"Pescado", "Merluza", "Frito", "es", "Merluza Frito"},
        {"Fish", "Hake", "", "es", "Fish Hake "},  // "Fish" is not the Spanish text
        {"Burger King", "Whopper", "", "en", "Burger King Whopper "},
        {"Entered by the user", "Paella", "", "en", "Paella "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(oneFoodName(c.sub, c.food, c.cooking, t, c.language), c.name) << c.name;
}

TEST(DishArithmetic, dishNamesAndLabels) {
    const Translations t = fixture();
    std::vector<SelectedFood> one{food("Chop", 2.5, 1, 3)};
    // Makes the chosen measure differ from the stored gr, to show that the label writes the chosen
    // one.
    one[0].measureChosen = "ud";
    auto q = entryQuantity(one, t, "en");
    EXPECT_EQ(entryLabel(dishName(one, "Pork Chop "), q), "Pork Chop  2.5 ud");

    struct Case {
        std::vector<const char*> foods;
        const char* name;
    };
    // Cuts count bytes, and a letter of two bytes is kept whole or dropped. In "Piña piña" the
    // second "ñ" takes bytes 9 and 10, so a cut at 9 ends after 8 bytes, with "Piña pi".
    const Case cases[] = {
        {{"Macarrones con tomate", "Ensalada mixta de la casa"}, "Macarrones con+Ensalada mixta"},
        {{"Macarrones con tomate", "Ensalada", "Yogur natural"}, "Macarrone+Ensalada+Yogur nat"},
        {{"Macarrones", "Ensalada", "Yogur", "Pan", "Manzana asada"}, "Macarro+Ensalad+Yogur+Pan+Manzana"},
        {{"Crème brûlée", "Café"}, "Crème brûlé+Café"},                   // 15 bytes: the last "e" goes
        {{"Tarta de piñón", "Café"}, "Tarta de piñ+Café"},                // "ó" would straddle byte 14
        {{"Piña", "Piña", "Piña piña"}, "Piña+Piña+Piña pi"},             // "ñ" would straddle byte 9
        {{"Piñata", "Piña", "Piña", "Piña"}, "Piñata+Piña+Piña+Piña"},    // exactly 7 bytes stays whole
        {{"Jalapeño", "Piña", "Piña", "Piña"}, "Jalape+Piña+Piña+Piña"},  // "ñ" would straddle byte 7
    };
    for (const auto& c : cases) {
        std::vector<SelectedFood> dish;
        for (const char* f : c.foods) dish.push_back(food(f, 1, 1, 1));
        // The second argument is the name for a dish of one food. With several foods it must not
        // appear in the result.
        EXPECT_EQ(dishName(dish, "unused"), c.name);
        auto many = entryQuantity(dish, t, "es");
        EXPECT_EQ(entryLabel(dishName(dish, "unused"), many), std::string(c.name) + " 1 ra");
    }
    // The cut shrinks as foods are added, but nine foods get the same 7 bytes as four.
    EXPECT_EQ(dishNameCut(2), 14u);
    EXPECT_EQ(dishNameCut(3), 9u);
    EXPECT_EQ(dishNameCut(4), 7u);
    EXPECT_EQ(dishNameCut(9), 7u);
}

TEST(DishArithmetic, elementLineUsesTheShortestQuantity) {
    auto e = food("Rice", 0.3, 100, 4, "Boiled");
    EXPECT_EQ(elementLine("Cereals", e), "Cereals Rice Boiled 0.3 gr\n");
    // In binary floating point 3 x 0.1 is slightly more than 0.3. The line must still read 0.3,
    // without a tail of digits.
    e.quantityChosen = 0 + 3 * 0.1;
    EXPECT_EQ(elementLine("Cereals", e), "Cereals Rice Boiled 0.3 gr\n");
    e.quantityChosen = 2;
    EXPECT_EQ(elementLine("Cereals", e), "Cereals Rice Boiled 2 gr\n");
}

TEST(DishArithmetic, figuresOfTheDay) {
    const Translations t = fixture();
    // Of a budget of 40, the dish's 4 is 10 %; the 10 already used leaves 75 %, and 65 % once the
    // dish is added.
    auto f = dishFigures(4, 10, 40);
    EXPECT_DOUBLE_EQ(f.share, 10);
    EXPECT_DOUBLE_EQ(f.left, 75);
    EXPECT_DOUBLE_EQ(f.after, 65);
    EXPECT_EQ(dishFiguresText(f, t, "en"), "Total 10%  Change75% -> 65%");
    // An overspent day goes below zero. The exact values are 12.5, -2.5 and -15, and the halves
    // are written as 12 and -2.
    EXPECT_EQ(dishFiguresText(dishFigures(5, 41, 40), t, "es"), "Total 12%  Cambio-2% -> -15%");
    // Without a budget there is nothing to divide by: the share is 0 % and the day stays at 100 %.
    auto none = dishFigures(4, 10, 0);
    EXPECT_EQ(dishFiguresText(none, t, "en"), "Total 0%  Change100% -> 100%");
}

}  // namespace
}  // namespace fg
