/*
 * Joins the BMI, the current weight with its class, and the ideal weight into three translated
 * lines.
 */
#include "app/profile/ProfileSummary.h"

#include "app/core/Format.h"
#include "app/core/Translations.h"

namespace fg {

std::string profileSummary(const SummaryInputs& in, const Translations& t, std::string_view language) {
    auto tr = [&](std::string_view key) { return t.get(key, language); };
    std::string line1 =
        tr("BMI") + ": " + formatFixed1(in.bmi) + " (" + tr("BMI") + " " + tr("ideal") + " = 18.5-24.9)";
    // The bracket opened here is closed in line2 after the class name: 70 whole kilos start it
    // with "70kg (", while pounds keep the typed figure.
    std::string weight = in.unit == WeightUnit::kilos ? formatShortest(in.wholeKg) + "kg ("
                                                      : formatShortest(in.pounds) + "lb (";
    std::string line2 = tr("Your current weight") + ": " + weight + tr(bmiClassKey(in.bmiClass)) + ")";
    std::string line3 = tr("Your ideal weight") + ": " + in.idealText;
    return line1 + "\n" + line2 + "\n" + line3;
}

}  // namespace fg
