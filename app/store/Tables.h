#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace fg {

// The app's own tables. SQL names a table only through these literals, never through text
// from outside: a name is first looked up here and the literal found is what goes into SQL.

// The five meal tables, one per meal period, in the order the screens list them.
inline constexpr std::array<std::string_view, 5> kMealTables = {"breakfast", "lunch", "dinner", "snack",
                                                                "exercise"};
// The shipped food tables, one per language; the first is the fallback.
inline constexpr std::array<std::string_view, 6> kFoodTables = {"foodsEn", "foodsEs", "foodsDe",
                                                                "foodsFr", "foodsIt", "foodsPt"};
inline constexpr std::array<std::string_view, 2> kTipTables = {"foodTips", "exerciseTips"};
// The table of the user's own foods' columns that start-up creates.
inline constexpr std::string_view kCustomFoodsTable = "foods";
inline constexpr std::string_view kExerciseTable = "exercise";

// The fixed literal of a meal table, or nothing (logged) for any other name.
std::optional<std::string_view> mealTable(std::string_view name);
// The fixed literal of a food table; a name that is not one falls back to "foodsEn" (logged).
std::string_view foodTable(std::string_view name);
std::optional<std::string_view> tipTable(std::string_view name);

}  // namespace fg
