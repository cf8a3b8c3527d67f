#pragma once
#include <chrono>
#include <condition_variable>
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

    // Work promised by another thread (a network transfer under way): counted from promise()
    // until postPromised() hands it over, or breakPromise() says it will never come.
    void promise();
    void postPromised(Task task);
    void breakPromise();
    // Holds the calling thread until a task is waiting or nothing is promised, at most `limit`.
    // A replay on a virtual clock uses it so that a reply on its way arrives within the wait
    // that follows the request, however fast the virtual time runs. False when time ran out.
    bool awaitPromised(std::chrono::milliseconds limit);

  private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int promised_ = 0;
    std::vector<Task> tasks_;
    std::function<void()> wake_;
};

}  // namespace eng
