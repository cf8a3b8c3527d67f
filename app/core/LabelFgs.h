#pragma once
#include "app/core/Format.h"

namespace fg {

// FGS from the nutrition facts of an amount of food: kcal ÷ 50 plus fat (g) × 0.0832, taken to the
// nearest half point with an exact quarter going up. One function, so that a food chosen from the
// shipped tables and the same food entered from its label are worth the same.
inline double labelFgs(double kcal, double fatGrams) {
    constexpr double kcalPerPoint = 50.0;
    constexpr double pointsPerFatGram = 0.0832;
    const double raw = kcal / kcalPerPoint + fatGrams * pointsPerFatGram;
    return roundHalfPoint(raw);
}

// The per-serving way never gives a negative worth: a negative result counts as 0.
inline double labelFgsPerServing(double kcal, double fatGrams) {
    const double fgs = labelFgs(kcal, fatGrams);
    return fgs < 0.0 ? 0.0 : fgs;
}

}  // namespace fg
