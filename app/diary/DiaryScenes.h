#pragma once

namespace fg {

class App;

// Registers the diary, its calendar and the two screens for logging on another day.
void registerDiaryScenes(App& app);

}  // namespace fg
