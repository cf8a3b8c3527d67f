#pragma once
#include <string_view>

namespace fg {

class Translations;

enum class Activity { sedentary, light, moderate, intense };
enum class Purpose { lose, keep, gain };

struct BudgetInputs {
    bool female = false;
    double age = 0;
    int wholeKg = 0;
    double heightCm = 0;
    Activity activity = Activity::sedentary;
    Purpose purpose = Purpose::lose;
};

inline constexpr int kFemalePoints = 10;
inline constexpr int kOtherSexPoints = 14;

// The daily budget `userFGS` in whole FGS: the sum of the sex, age, weight, height,
// activity and purpose terms.
int dailyBudget(const BudgetInputs& in);
int ageTerm(double age);
int weightTerm(int wholeKg);
int heightTerm(double heightCm);
int activityTerm(Activity a);
int purposeTerm(Purpose p);

// The profile keeps its answers as translated labels; they are compared with the texts of
// their keys in the current language. A label that matches no key counts as the first
// choice (sedentary, lose weight: 0 points); a sex other than "Female" counts as male.
bool isFemaleLabel(std::string_view label, const Translations& t, std::string_view language);
Activity activityFromLabel(std::string_view label, const Translations& t, std::string_view language);
Purpose purposeFromLabel(std::string_view label, const Translations& t, std::string_view language);

const char* activityKey(Activity a);
const char* purposeKey(Purpose p);

}  // namespace fg
