#pragma once
#include <future>
#include <string>
#include <vector>

namespace eng {

// Starts desktop helpers (xdg-open, xdg-email) from an argument vector, never through a shell,
// so no argument is ever parsed as a command. The child is reaped in the background.
class ProcessLauncher {
  public:
    static constexpr int notStarted = -1;
    static constexpr int killedBySignal = -2;

    // argv[0] is looked up in PATH. The future gives the exit status, or one of the values above;
    // dropping it never waits for the child.
    static std::shared_future<int> start(const std::vector<std::string>& argv);
};

}  // namespace eng
