/*
 * Works out the FGS of a new food from label values or a budget share, and reads the typed
 * numbers, giving no value for text outside the accepted range.
 */
#include "app/logging/NewFoodFgs.h"

#include <cmath>

#include "app/core/Format.h"
#include "app/core/LabelFgs.h"

namespace fg {

double servingFgs(double kcal, double fatGrams) {
    return labelFgsPerServing(kcal, fatGrams);
}

// Scales the label to the grams eaten before the formula: 250 g at 100 kcal and 4 g fat counts as
// 250 kcal and 10 g.
double per100gFgs(double grams, double kcalPer100g, double fatPer100g) {
    return labelFgsPerServing(kcalPer100g * grams / 100, fatPer100g * grams / 100);
}

double manualShareFgs(double percent, double budget) {
    return roundHalfPoint(percent * budget / 100);
}

std::optional<double> readSharePercent(std::string_view text) {
    auto n = parseDecimal(text);
    if (!n || *n < 0 || *n > kMaxSharePercent) return std::nullopt;
    return n;
}

std::optional<double> readManualQuantity(std::string_view text) {
    auto n = parseDecimal(text);
    if (!n || *n < 0 || *n > kMaxEnteredAmount) return std::nullopt;
    return n;
}

std::optional<double> readLabelNumber(std::string_view text) {
    auto n = parseDecimal(text);
    if (!n || std::abs(*n) > kMaxEnteredAmount) return std::nullopt;
    return n;
}

}  // namespace fg
