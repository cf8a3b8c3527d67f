#include "engine/core/MainThreadQueue.h"

namespace eng {

void MainThreadQueue::post(Task task) {
    std::function<void()> wake;
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        wake = wake_;
    }
    changed_.notify_all();
    if (wake) wake();
}

void MainThreadQueue::promise() {
    std::lock_guard lock(mutex_);
    ++promised_;
}

void MainThreadQueue::postPromised(Task task) {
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

void MainThreadQueue::breakPromise() {
    {
        std::lock_guard lock(mutex_);
        if (promised_ > 0) --promised_;
    }
    changed_.notify_all();
}

bool MainThreadQueue::awaitPromised(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [this] { return !tasks_.empty() || promised_ == 0; });
}

void MainThreadQueue::drain() {
    std::vector<Task> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(tasks_);
    }
    for (auto& task : batch) task();
}

bool MainThreadQueue::empty() const {
    std::lock_guard lock(mutex_);
    return tasks_.empty();
}

void MainThreadQueue::setWake(std::function<void()> wake) {
    std::lock_guard lock(mutex_);
    wake_ = std::move(wake);
}

}  // namespace eng
