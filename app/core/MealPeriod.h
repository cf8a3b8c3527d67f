#pragma once
#include <optional>
#include <string_view>

namespace fg {

// The five periods of a day, numbered as the settings lists index them; each name is also the
// name of its diary table and of its translation key.
enum class MealPeriod { breakfast = 1, lunch = 2, dinner = 3, snack = 4, exercise = 5 };

inline constexpr MealPeriod kMealPeriods[] = {MealPeriod::breakfast, MealPeriod::lunch, MealPeriod::dinner,
                                              MealPeriod::snack, MealPeriod::exercise};

constexpr int periodNumber(MealPeriod p) {
    return static_cast<int>(p);
}

constexpr std::string_view periodName(MealPeriod p) {
    switch (p) {
        case MealPeriod::breakfast:
            return "breakfast";
        case MealPeriod::lunch:
            return "lunch";
        case MealPeriod::dinner:
            return "dinner";
        case MealPeriod::snack:
            return "snack";
        case MealPeriod::exercise:
            return "exercise";
    }
    return "breakfast";
}

// Only the five exact names are periods; anything else (a name that would reach SQL) is not.
constexpr std::optional<MealPeriod> periodFromName(std::string_view name) {
    for (MealPeriod p : kMealPeriods)
        if (periodName(p) == name) return p;
    return std::nullopt;
}

}  // namespace fg
