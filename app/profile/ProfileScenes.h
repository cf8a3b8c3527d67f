#pragma once

namespace fg {

class App;

// The first-run guide and the profile entry.
void registerProfileScenes(App& app);

}  // namespace fg
