#include "app/profile/ProfileSummary.h"

#include <cmath>

#include "app/core/Format.h"
#include "app/core/Translations.h"
#include "engine/native/KeyValueBox.h"

namespace fg {

std::string profileSummary(const SummaryInputs& in, const Translations& t, std::string_view language) {
    auto tr = [&](std::string_view key) { return t.get(key, language); };
    std::string line1 = tr("BMI") + ": " + formatFixed1(in.bmi) + " (" + tr("BMI") + " " + tr("ideal") +
                        " = 18.5-24.9)";
    std::string weight = in.unit == WeightUnit::kilos ? formatShortest(in.wholeKg) + "kg ("
                                                      : formatShortest(in.pounds) + "lb (";
    std::string line2 = tr("Your current weight") + ": " + weight + tr(bmiClassKey(in.bmiClass)) + ")";
    std::string line3 = tr("Your ideal weight") + ": " + in.idealText;
    return line1 + "\n" + line2 + "\n" + line3;
}

FillBmiResult fillMissingBmi(eng::KeyValueBox& settings, const Translations& t, std::string_view language) {
    if (settings.has("userBMI")) return FillBmiResult::alreadyThere;
    // `userPeso` is stored as a "%.1f" text; tolerate a number too.
    double weight = 0;
    if (const auto* w = settings.find("userPeso")) {
        if (w->is_string()) weight = parseNumber(w->get<std::string>()).value_or(0);
        else if (w->is_number()) weight = w->get<double>();
    }
    double heightCm = settings.getNumber("userEstatura", 0);
    if (!(weight > 0) || !(heightCm > 0) || !std::isfinite(heightCm)) return FillBmiResult::noProfile;

    double value = bmi(weight, heightCm);
    std::string type = settings.getString("typeWeight", kTypeWeightKilos);
    WeightUnit unit = type == kTypeWeightKilos ? WeightUnit::kilos : WeightUnit::pounds;
    settings.set("userBMI", value);
    settings.set("rangoUserBMI", t.get(bmiClassKey(bmiClass(value)), language));
    settings.set("userPesoIdeal", idealWeightText(heightCm, unit));
    return settings.save() ? FillBmiResult::filled : FillBmiResult::saveFailed;
}

}  // namespace fg
