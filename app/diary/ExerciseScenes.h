#pragma once

namespace fg {

class App;

// The exercise entry, its icon picker and the two tip screens.
void registerExerciseScenes(App& app);

}  // namespace fg
