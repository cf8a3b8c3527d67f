#pragma once
#include <array>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tools/build_database/MeasureWords.h"

namespace fg::tools {

// One household measure of a source row: its code and how much of the basis unit one of it holds.
struct HouseholdMeasure {
    std::string code;
    double amount = 0;
};

// One food as the reviewable source tables give it. The nutrition figures are `kcal` and `fat`
// (grams) for `per` units of the basis ("gr" or "ml"; 100 for the composition tables' figures, the
// serving size for a chain's published figures); `ref` is the reference amount the table stores.
struct SourceFood {
    std::filesystem::path file;
    int line = 0;
    std::array<std::string, 6> names;  // in the order of kLanguages; empty: not in that table
    std::string subcategory;           // the English key, or a restaurant literal
    std::string icon;
    std::string basis;
    std::vector<HouseholdMeasure> households;
    double ref = 0;
    double per = 0;
    double kcal = 0;
    double fat = 0;
};

// How the half-point rounding of the stored FGS moves a food's worth. Every amount logged from a row
// is scaled from its reference amount's FGS, so the stored rounding weighs on each of them by the
// same share. A row keeps within the bound when that share is at most kMaxRoundingShare, or when the
// food is so light that the rounding moves 100 g (ml) of it by at most kMaxRoundingPerHundred FGS.
inline constexpr double kMaxRoundingShare = 0.10;
inline constexpr double kMaxRoundingPerHundred = 0.05;
struct ReferenceRounding {
    double exact = 0;       // the label formula's points of the reference amount, unrounded
    double stored = 0;      // the half points the table stores
    double perHundred = 0;  // the rounding's FGS on 100 g (ml) of the food
    double share() const { return exact > 0 ? (stored - exact) / exact : (stored > 0 ? 1 : 0); }
    bool withinBound() const {
        return std::abs(share()) <= kMaxRoundingShare + 1e-9 || perHundred <= kMaxRoundingPerHundred + 1e-9;
    }
};
ReferenceRounding referenceRounding(const SourceFood& food);

inline constexpr std::array<const char*, 13> kFoodHeader = {
    "en", "es", "de", "fr", "it", "pt", "subcategory", "icon", "measures", "ref", "per", "kcal", "fat"};

// Reads every *.tsv of `folder` in file-name order (the order of the shipped rows). A row that
// breaks a rule of its own is reported in `errors` and left out.
std::vector<SourceFood> loadFoodSources(const std::filesystem::path& folder, const MeasureWords& words,
                                        const std::set<std::string>& icons, std::vector<std::string>& errors);

// Reads a list of asset paths, one a line (the food icons the app ships).
std::set<std::string> loadIconList(const std::filesystem::path& file, std::vector<std::string>& errors);

}  // namespace fg::tools
