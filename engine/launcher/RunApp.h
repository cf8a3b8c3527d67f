#pragma once
#include <functional>
#include <memory>

namespace eng {

class Engine;

// The whole life of the app binary: reads the command line, opens the window (or runs
// headless), calls startUp once the engine exists (it registers the scenes and goes to the
// first), runs the loop or the script, and returns the process's exit code. What startUp
// returns (the app's own state) lives until the loop ends and goes before the engine does.
using StartUp = std::function<std::shared_ptr<void>(Engine&)>;
int runApp(int argc, char** argv, const StartUp& startUp);

struct EngineOptions;
class Clock;
// The same, for an app that begins work of its own before the engine is built (work that needs
// only the folders, done meanwhile on a thread of its own): `early` is called with the options
// and the engine's clock-to-be, and gives the start-up that finishes the start.
using EarlyStart = std::function<StartUp(const EngineOptions& options, const Clock& clock)>;
int runApp(int argc, char** argv, const EarlyStart& early);

}  // namespace eng
