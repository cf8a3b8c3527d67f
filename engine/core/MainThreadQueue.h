#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

// Hands work from other threads (HTTP completions, notification checks) to the engine's one
// event thread. post() may be called from any thread; drain() runs on the event thread, once per
// pass of the event loop. The wake callback lets a sleeping loop know that work is waiting.
class MainThreadQueue {
public:
    using Task = std::function<void()>;

    void post(Task task);
    // Runs every task posted so far, in order; tasks posted while draining wait for the next pass.
    void drain();
    bool empty() const;
    // Called (from the posting thread) after each post; the desktop loop wakes its event wait.
    void setWake(std::function<void()> wake);

private:
    mutable std::mutex mutex_;
    std::vector<Task> tasks_;
    std::function<void()> wake_;
};

}  // namespace eng
