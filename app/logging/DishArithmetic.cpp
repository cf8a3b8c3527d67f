/*
 * Turns the foods picked for a dish into points, a name, a label and shares of a budget.
 * elementFgs prices one food and dishTotal adds the foods up and rounds; the naming side goes from
 * oneFoodName or dishName, with entryQuantity, to entryLabel. Nothing here keeps state:
 * translations and language come in with each call that needs them, and the cooking and
 * subcategory labels must be in that same language to be recognised.
 */
#include "app/logging/DishArithmetic.h"

#include "app/core/Format.h"
#include "app/core/Translations.h"

namespace fg {
namespace {

constexpr const char* kLeftOutSubcategories[] = {
    "Entered by the user",
    "Meat meals",
    "Fish meals",
    "Rice meals",
    "Pasta meals",
    "Other kind of meals",
    "Desserts",
    "Sweets",
    "Fruit",
    "Nuts",
    "Vegetables",
    "Legumes",
    "Alcoholic drinks",
    "Chinese food",
    "Mexican food",
    "Fish",
    "Seafood",
};

constexpr size_t kCutTwo = 14;
constexpr size_t kCutThree = 9;
constexpr size_t kCutMore = 7;

}  // namespace

double cookingFactor(std::string_view cookingLabel, const Translations& t, std::string_view language) {
    if (cookingLabel.empty()) return 1;
    if (cookingLabel == t.get("Fried", language)) return kFriedFactor;
    if (cookingLabel == t.get("Battered", language)) return kBatteredFactor;
    if (cookingLabel == t.get("Canned", language)) return kCannedFactor;
    return 1;
}

double elementFgs(const SelectedFood& e, const Translations& t, std::string_view language) {
    // The record's points are for `reference` units: 150 chosen of a food with 4 points per 100,
    // fried, gives 150 x 4 / 100 x 1.6 = 9.6.
    double reference = e.quantityDB > 0 ? e.quantityDB : 1;
    return e.quantityChosen * e.FGSDB / reference * cookingFactor(e.cookingType, t, language);
}

double dishTotal(const std::vector<SelectedFood>& dish, const Translations& t, std::string_view language) {
    double sum = 0;
    // Two elements of 1.2 add up to 2.4 and round to 2.5; rounded one by one they would give 1 + 1
    // = 2.
    for (const auto& e : dish) sum += elementFgs(e, t, language);
    return roundHalfPoint(sum);
}

std::string oneFoodName(std::string_view subcategory, std::string_view food, std::string_view cooking,
                        const Translations& t, std::string_view language) {
    // The blank goes in even when `cooking` is empty, so such a name ends in a blank.
    std::string tail = std::string(food) + " " + std::string(cooking);
    for (const char* key : kLeftOutSubcategories)
        if (subcategory == t.get(key, language)) return tail;
    return std::string(subcategory) + " " + tail;
}

size_t dishNameCut(size_t count) {
    if (count <= 2) return kCutTwo;
    if (count == 3) return kCutThree;
    return kCutMore;
}

std::string dishName(const std::vector<SelectedFood>& dish, std::string_view oneFood) {
    if (dish.size() <= 1) return std::string(oneFood);
    // Two foods give at most 14 + 1 + 14 = 29 bytes and three 3 x 9 + 2 = 29; from four on, each
    // further food adds up to 8.
    size_t cut = dishNameCut(dish.size());
    std::string name;
    for (size_t i = 0; i < dish.size(); ++i) {
        if (i) name += "+";
        name += cutUtf8Bytes(dish[i].chosenFood, cut);
    }
    return name;
}

EntryQuantity entryQuantity(const std::vector<SelectedFood>& dish, const Translations& t,
                            std::string_view language) {
    // An empty dish takes the other branch, so dish[0] is read only when it exists.
    if (dish.size() == 1) return {formatShortest(dish[0].quantityChosen), dish[0].measureChosen};
    return {"1", t.get("se", language)};
}

std::string entryLabel(std::string_view name, const EntryQuantity& q) {
    return std::string(name) + " " + q.quantity + " " + q.measure;
}

std::string elementLine(std::string_view subcategory, const SelectedFood& e) {
    return std::string(subcategory) + " " + e.chosenFood + " " + e.cookingType + " " +
           formatShortest(e.quantityChosen) + " " + e.measureChosen + "\n";
}

DishFigures dishFigures(double total, double usedToday, double budget) {
    DishFigures f;
    // A dish of 4 points against a budget of 40, with 10 already used, gives share 10, left 75 and
    // after 65.
    f.share = percentOfBudget(total, budget);
    f.left = 100 - percentOfBudget(usedToday, budget);
    f.after = f.left - f.share;
    return f;
}

std::string dishFiguresText(const DishFigures& f, const Translations& t, std::string_view language) {
    return t.get("Total", language) + " " + formatFixed0(f.share) + "%  " + t.get("Change", language) +
           formatFixed0(f.left) + "% -> " + formatFixed0(f.after) + "%";
}

}  // namespace fg
