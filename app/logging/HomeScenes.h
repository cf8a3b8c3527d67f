#pragma once

namespace fg {

class App;

// Registers `homeView` and the five meal lists.
void registerHomeScenes(App& app);

}  // namespace fg
