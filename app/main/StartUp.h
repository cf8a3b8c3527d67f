#pragma once
#include <memory>

#include "engine/launcher/RunApp.h"

namespace eng {
class Engine;
class Clock;
struct EngineOptions;
}  // namespace eng

namespace fg {

// The app's start-up: builds the services and the App, runs the start-up steps in their order and
// goes to the first scene. Returns what must live as long as the run.
std::shared_ptr<void> startForkGauge(eng::Engine& engine);

// The same, begun before the engine is built: the diary database is made ready meanwhile. For
// eng::runApp.
eng::StartUp beginForkGauge(const eng::EngineOptions& options, const eng::Clock& clock);

class App;
// The App inside what startForkGauge returned (for tests that drive the app in-process).
App* appOf(const std::shared_ptr<void>& host);

}  // namespace fg
