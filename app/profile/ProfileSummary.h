#pragma once
#include <string>
#include <string_view>

#include "app/profile/Bmi.h"

namespace eng {
class KeyValueBox;
}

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

enum class FillBmiResult { alreadyThere, noProfile, filled, saveFailed };

// When the box holds no `userBMI`: computes it from the stored `userPeso` and `userEstatura`
// and stores `userBMI` (not rounded), `rangoUserBMI` and `userPesoIdeal`, then saves. The three
// keys stay absent unless a weight and a height above 0 are stored.
FillBmiResult fillMissingBmi(eng::KeyValueBox& settings, const Translations& t, std::string_view language);

}  // namespace fg
