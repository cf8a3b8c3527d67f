/*
 * Works out the body mass index, its class and the ideal weight range. The class functions return
 * translation keys, not finished texts. fillMissingBmi joins the pieces: it reads the stored
 * profile, runs the weight and height through bmi and bmiClass, and stores the figure together
 * with the two texts derived from it.
 */
#include "app/core/Bmi.h"

#include <cmath>

#include "app/core/Format.h"
#include "app/core/Translations.h"
#include "engine/native/KeyValueBox.h"

namespace fg {

double bmi(double weightKg, double heightCm) {
    double m = heightCm / 100;
    return weightKg / (m * m);
}

// Tested from the lowest limit up, so a value on a limit falls in the lower class: 25 is normal,
// 25.1 is over.
BmiClass bmiClass(double value) {
    if (value <= kBmiUnderLimit) return BmiClass::under;
    if (value <= kBmiNormalLimit) return BmiClass::normal;
    if (value <= kBmiOverLimit) return BmiClass::over;
    return BmiClass::superover;
}

const char* bmiBoxKey(BmiClass c) {
    switch (c) {
        case BmiClass::under:
            return "BMI under";
        case BmiClass::normal:
            return "BMI normal";
        case BmiClass::over:
            return "BMI over";
        case BmiClass::superover:
            return "BMI superover";
    }
    return "BMI normal";
}

const char* bmiClassKey(BmiClass c) {
    switch (c) {
        case BmiClass::under:
            return "BMI range under";
        case BmiClass::normal:
            return "BMI range normal";
        case BmiClass::over:
            return "BMI range over";
        case BmiClass::superover:
            return "BMI range superover";
    }
    return "BMI range normal";
}

std::string idealWeightText(double heightCm, WeightUnit unit) {
    double m = heightCm / 100;
    if (unit == WeightUnit::kilos) {
        double sq = m * m;
        return formatFixed1(kIdealBmiLow * sq) + " kg - " + formatFixed1(kIdealBmiHigh * sq) + " kg";
    }
    // In pounds and inches the index is 703 x lb / in², so the weight is index x in² / 703. For
    // 165 cm that is about 64.96 in, giving 111.0 lb to 149.5 lb.
    double inches = m * kInchesPerMetre;
    double sq = inches * inches;
    return formatFixed1(kIdealBmiLow * sq / kPoundBmiFactor) + " lb - " +
           formatFixed1(kIdealBmiHigh * sq / kPoundBmiFactor) + " lb";
}

FillBmiResult fillMissingBmi(eng::KeyValueBox& settings, const Translations& t, std::string_view language) {
    // Presence alone decides: a stored figure is kept even if the weight or height has changed
    // since.
    if (settings.has("userBMI")) return FillBmiResult::alreadyThere;
    // `userPeso` is stored as a "%.1f" text; tolerate a number too.
    double weight = 0;
    // A missing weight, a text that does not parse or a value of another type leaves 0, which ends
    // as noProfile below.
    if (const auto* w = settings.find("userPeso")) {
        if (w->is_string())
            weight = parseNumber(w->get<std::string>()).value_or(0);
        else if (w->is_number())
            weight = w->get<double>();
    }
    double heightCm = settings.getNumber("userEstatura", 0);
    // Written as !(x > 0) so that NaN is refused along with zero and negatives.
    if (!(weight > 0) || !(heightCm > 0) || !std::isfinite(heightCm)) return FillBmiResult::noProfile;

    double value = bmi(weight, heightCm);
    std::string type = settings.getString("typeWeight", kTypeWeightKilos);
    // Any stored type other than kilos means pounds. The unit shapes only the ideal weight text;
    // the index takes userPeso as it stands.
    WeightUnit unit = type == kTypeWeightKilos ? WeightUnit::kilos : WeightUnit::pounds;
    settings.set("userBMI", value);
    // The translated text is stored, not its key, so it stays in the language of this call.
    settings.set("rangoUserBMI", t.get(bmiClassKey(bmiClass(value)), language));
    settings.set("userPesoIdeal", idealWeightText(heightCm, unit));
    return settings.save() ? FillBmiResult::filled : FillBmiResult::saveFailed;
}

}  // namespace fg
