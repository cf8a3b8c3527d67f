#pragma once
#include <string>
#include <string_view>

#include "app/core/Bmi.h"

namespace fg {

class Translations;

struct SummaryInputs {
    double bmi = 0;
    BmiClass bmiClass = BmiClass::normal;
    WeightUnit unit = WeightUnit::kilos;
    int wholeKg = 0;
    double pounds = 0;  // the weight as typed, for the pounds line
    std::string idealText;
};

// The three lines of the profile's box once the budget is known.
std::string profileSummary(const SummaryInputs& in, const Translations& t, std::string_view language);

}  // namespace fg
