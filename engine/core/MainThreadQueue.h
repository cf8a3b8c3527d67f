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
// Defined in this header: the modules loaded on first use (engine/core/LoadableModule.h) post
// to the app's queue with these same inline definitions, linking nothing of the engine.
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

inline void MainThreadQueue::post(Task task) {
    std::function<void()> wake;
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        wake = wake_;
    }
    changed_.notify_all();
    if (wake) wake();
}

inline void MainThreadQueue::promise() {
    std::lock_guard lock(mutex_);
    ++promised_;
}

inline void MainThreadQueue::postPromised(Task task) {
    std::function<void()> wake;
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        if (promised_ > 0) --promised_;
        wake = wake_;
    }
    changed_.notify_all();
    if (wake) wake();
}

inline void MainThreadQueue::breakPromise() {
    {
        std::lock_guard lock(mutex_);
        if (promised_ > 0) --promised_;
    }
    changed_.notify_all();
}

inline bool MainThreadQueue::awaitPromised(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [this] { return !tasks_.empty() || promised_ == 0; });
}

inline void MainThreadQueue::drain() {
    std::vector<Task> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(tasks_);
    }
    for (auto& task : batch) task();
}

inline bool MainThreadQueue::empty() const {
    std::lock_guard lock(mutex_);
    return tasks_.empty();
}

inline void MainThreadQueue::setWake(std::function<void()> wake) {
    std::lock_guard lock(mutex_);
    wake_ = std::move(wake);
}

}  // namespace eng
