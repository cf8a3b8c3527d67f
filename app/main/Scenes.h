#pragma once

namespace fg {

class App;

// Registers every scene of the app with the scene manager. Each feature folder offers one
// register function; this is the one place that knows them all.
void registerScenes(App& app);

}  // namespace fg
