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
// The share field: by the decimal rule a number from 0 to 100 (2.5 and 2,5 alike); otherwise ignored.
std::optional<double> readSharePercent(std::string_view text);
// The manual quantity: the decimal rule, from 0 to kMaxEnteredAmount (else the refusal text).
std::optional<double> readManualQuantity(std::string_view text);
// The grams, kcal and fat of a label: the decimal rule, any sign, at most kMaxEnteredAmount across.
std::optional<double> readLabelNumber(std::string_view text);

}  // namespace fg
