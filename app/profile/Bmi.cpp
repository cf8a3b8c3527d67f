/*
 * Works out the body mass index from metric measures, sorts it into four classes with their text
 * keys, and turns a height into the range of ideal weights.
 */
#include "app/profile/Bmi.h"

#include "app/core/Format.h"

namespace fg {

double bmi(double weightKg, double heightCm) {
    double m = heightCm / 100;
    return weightKg / (m * m);
}

BmiClass bmiClass(double value) {
    // The tests must run upwards, each including its own limit: exactly 18.5 is under and exactly
    // 30 is over.
    if (value <= kBmiUnderLimit) return BmiClass::under;
    if (value <= kBmiNormalLimit) return BmiClass::normal;
    if (value <= kBmiOverLimit) return BmiClass::over;
    return BmiClass::superover;
}

const char* bmiBoxKey(BmiClass c) {
    switch (c) {
        case BmiClass::under: return "BMI under";
        case BmiClass::normal: return "BMI normal";
        case BmiClass::over: return "BMI over";
        case BmiClass::superover: return "BMI superover";
    }
    return "BMI normal";
}

const char* bmiClassKey(BmiClass c) {
    switch (c) {
        case BmiClass::under: return "BMI range under";
        case BmiClass::normal: return "BMI range normal";
        case BmiClass::over: return "BMI range over";
        case BmiClass::superover: return "BMI range superover";
    }
    return "BMI range normal";
}

std::string idealWeightText(double heightCm, WeightUnit unit) {
    double m = heightCm / 100;
    if (unit == WeightUnit::kilos) {
        double sq = m * m;
        return formatFixed1(kIdealBmiLow * sq) + " kg - " + formatFixed1(kIdealBmiHigh * sq) + " kg";
    }
    // In pounds and inches, weight = index * inches^2 / 703. For 165 cm that is 64.96 inches,
    // 4219.9 squared, so about 111 lb to 149.5 lb.
    double inches = m * kInchesPerMetre;
    double sq = inches * inches;
    return formatFixed1(kIdealBmiLow * sq / kPoundBmiFactor) + " lb - " +
           formatFixed1(kIdealBmiHigh * sq / kPoundBmiFactor) + " lb";
}

}  // namespace fg
