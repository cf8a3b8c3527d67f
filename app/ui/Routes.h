#pragma once
#include <string>

#include "engine/scene/SceneParams.h"

namespace fg {

// The scenes that one feature opens in another, with the parameters they take. A scene reached only
// inside its own feature declares its route beside its class instead.

// The tip after the first entry of a food period today.
struct FoodTipParams {
    std::string var3;  // the period the entry went to
};
inline constexpr eng::SceneRoute<FoodTipParams> kFoodTip{"foodTip"};

// The tip after an exercise.
struct ExerciseTipParams {
    std::string var1;  // the period ("exercise"); any other text leaves it at "exercise"
};
inline constexpr eng::SceneRoute<ExerciseTipParams> kExerciseTip{"exerciseTip"};

// The exercise entry, opened from the exercise list with the scene its last step goes to and the
// table it stores in.
struct EnterNewExerciseParams {
    std::string var2;  // the next scene ("iEnterNewExercise")
    std::string var3;  // the table ("exercise")
};
inline constexpr eng::SceneRoute<EnterNewExerciseParams> kEnterNewExercise{"enterNewExercise"};

// The tips notebook, opened from the Rewards tab's two books.
struct NotebookParams {
    std::string var1;  // "food" or "exercise"; any other text gives blank pages
};
inline constexpr eng::SceneRoute<NotebookParams> kNotebook{"notebook"};

}  // namespace fg
