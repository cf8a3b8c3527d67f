#pragma once
#include <optional>
#include <string_view>

namespace fg {

// The FGS of a new food from the New food screen's three ways, in half points.

// From the kcal and fat of one serving; never below 0.
double servingFgs(double kcal, double fatGrams);
// From the kcal and fat of 100 g, for `grams` eaten. Held at 0 too: a food is never worth a
// negative amount (a negative number typed in a label field would otherwise take FGS away).
double per100gFgs(double grams, double kcalPer100g, double fatPer100g);
// A share in percent of the daily budget.
double manualShareFgs(double percent, double budget);

inline constexpr double kMaxSharePercent = 100;
// The share field: the whole text a number from 0 to 100, decimals allowed; otherwise ignored.
std::optional<double> readSharePercent(std::string_view text);
// The manual quantity: the decimal rule, and 0 or more (a negative one gets the refusal text).
std::optional<double> readManualQuantity(std::string_view text);

}  // namespace fg
