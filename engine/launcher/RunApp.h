#pragma once
#include <functional>

namespace eng {

class Engine;

// The whole life of the app binary: reads the command line, opens the window (or runs
// headless), calls startUp once the engine exists (it registers the scenes and goes to the
// first), runs the loop or the script, and returns the process's exit code.
int runApp(int argc, char** argv, const std::function<void(Engine&)>& startUp);

}  // namespace eng
