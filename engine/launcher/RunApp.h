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

}  // namespace eng
