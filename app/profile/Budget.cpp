/*
 * Adds up the daily budget from one small term per answer, and maps the activity and purpose
 * choices to their text keys and back. The way back compares translated labels, so the language
 * passed in must be the one the label was made in.
 */
#include "app/profile/Budget.h"

#include <cmath>

#include "app/core/Translations.h"

namespace fg {

int ageTerm(double age) {
    // Ranges of ten years from 21; the profile's age step keeps ages between 13 and 99.
    if (age < 21) return 6;
    // The upper bounds are exclusive: 30 gives 5 points and 31 gives 4.
    if (age < 31) return 5;
    if (age < 41) return 4;
    if (age < 51) return 3;
    if (age < 61) return 2;
    return 1;
}

int weightTerm(int wholeKg) {
    // One point for each full ten kilograms, the rest dropped: 68 kg gives 6. A negative weight
    // gives 0 rather than taking points away.
    return wholeKg < 0 ? 0 : wholeKg / 10;
}

int heightTerm(double heightCm) {
    if (heightCm < 160) return 1;
    // A height on a limit belongs to the taller band: 170 cm gives 3.
    if (heightCm < 170) return 2;
    if (heightCm < 185) return 3;
    return 4;
}

int activityTerm(Activity a) {
    switch (a) {
        case Activity::sedentary:
            return 0;
        case Activity::light:
            return 2;
        case Activity::moderate:
            return 4;
        case Activity::intense:
            return 6;
    }
    return 0;
}

int purposeTerm(Purpose p) {
    switch (p) {
        case Purpose::lose:
            return 0;
        case Purpose::keep:
            return 6;
        case Purpose::gain:
            return 12;
    }
    return 0;
}

int dailyBudget(const BudgetInputs& in) {
    // A woman of 30, 68 kg, 165 cm, lightly active and losing weight gets 10 + 5 + 6 + 2 + 2 + 0 =
    // 25.
    return (in.female ? kFemalePoints : kOtherSexPoints) + ageTerm(in.age) + weightTerm(in.wholeKg) +
           heightTerm(in.heightCm) + activityTerm(in.activity) + purposeTerm(in.purpose);
}

const char* activityKey(Activity a) {
    switch (a) {
        case Activity::sedentary:
            return "Sedentary";
        case Activity::light:
            return "Light";
        case Activity::moderate:
            return "Moderate";
        case Activity::intense:
            return "Intense";
    }
    return "Sedentary";
}

const char* purposeKey(Purpose p) {
    switch (p) {
        case Purpose::lose:
            return "Lose weight";
        case Purpose::keep:
            return "Keep weight";
        case Purpose::gain:
            return "Gain weight";
    }
    return "Lose weight";
}

bool isFemaleLabel(std::string_view label, const Translations& t, std::string_view language) {
    return label == t.get("Female", language);
}

Activity activityFromLabel(std::string_view label, const Translations& t, std::string_view language) {
    // Sedentary is not tried, since the fallback below returns it anyway. A new activity must be
    // added to this list, or its label would count as sedentary.
    for (Activity a : {Activity::light, Activity::moderate, Activity::intense})
        if (label == t.get(activityKey(a), language)) return a;
    return Activity::sedentary;
}

Purpose purposeFromLabel(std::string_view label, const Translations& t, std::string_view language) {
    // Losing weight is left to the fallback in the same way.
    for (Purpose p : {Purpose::keep, Purpose::gain})
        if (label == t.get(purposeKey(p), language)) return p;
    return Purpose::lose;
}

}  // namespace fg
