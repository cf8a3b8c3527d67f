#pragma once
#include <memory>

namespace eng {
class Engine;
}

namespace fg {

// The app's start-up: builds the services and the App, runs the start-up steps in their order and
// goes to the first scene. Returns what must live as long as the run.
std::shared_ptr<void> startForkGauge(eng::Engine& engine);

class App;
// The App inside what startForkGauge returned (for tests that drive the app in-process).
App* appOf(const std::shared_ptr<void>& host);

}  // namespace fg
