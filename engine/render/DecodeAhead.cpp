/*
 * Decodes images on worker threads ahead of need and hands the finished cairo surfaces to whoever
 * asks for them. start() adds a job and queues its name, work() carries it from queued through
 * decoding to done, and take() or takeFinished() removes it. One mutex guards the jobs, the queue
 * and the stop flag, and is released while a job runs. A job discarded in mid-decoding is marked
 * dropped and left to its worker.
 */
#include "engine/render/DecodeAhead.h"

#include <algorithm>
#include <system_error>

#include "engine/core/OffCallersCpu.h"

namespace eng {

// The lock is released before the joins, because a worker in mid-decoding needs it to free its
// dropped job and then see stopping_.
DecodeAhead::~DecodeAhead() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        for (auto it = jobs_.begin(); it != jobs_.end();) {
            if (it->second.state == State::decoding || it->second.state == State::dropped) {
                it->second.state = State::dropped;  // its worker frees it
                ++it;
                continue;
            }
            if (it->second.surface) cairo_surface_destroy(it->second.surface);
            it = jobs_.erase(it);
        }
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void DecodeAhead::start(const std::string& file) {
    start(file, nullptr);
}

// A name already known keeps its first job, and the new `make` is ignored.
void DecodeAhead::start(const std::string& file, std::function<cairo_surface_t*()> make) {
    std::lock_guard lock(mutex_);
    auto [it, fresh] = jobs_.try_emplace(file);
    if (fresh) it->second.make = std::move(make);
    if (!fresh) {
        // Dropped while a worker decodes it: the same file, wanted again.
        if (it->second.state == State::dropped) it->second.state = State::decoding;
        return;
    }
    if (it->second.make) {
        queue_.push_back(file);
    } else {
        // Files first: other work never holds up a decoding that a frame may wait for.
        auto at = std::find_if(queue_.begin(), queue_.end(), [&](const std::string& q) {
            auto j = jobs_.find(q);
            return j != jobs_.end() && j->second.make;
        });
        // Files keep their own order: with a, b and one `make` job queued, file c goes in third,
        // before that job.
        queue_.insert(at, file);
    }
    // Threads are started on demand, one at most per new job, until there are workers_ of them.
    if (int(threads_.size()) < workers_) {
        try {
            threads_.emplace_back([this, off = OffCallersCpu()] {
                off.stepAside();
                work();
            });
        } catch (const std::system_error&) {
            workers_ = int(threads_.size());  // no more threads: the takers decode what is left
        }
    }
    wake_.notify_one();
}

bool DecodeAhead::has(const std::string& file) const {
    std::lock_guard lock(mutex_);
    auto it = jobs_.find(file);
    return it != jobs_.end() && it->second.state != State::dropped;
}

// The surface passes to the caller, as the job is erased without destroying it. The call may
// decode on the calling thread or block until a worker is done.
cairo_surface_t* DecodeAhead::take(const std::string& file) {
    std::unique_lock lock(mutex_);
    auto it = jobs_.find(file);
    if (it == jobs_.end() || it->second.state == State::queued) {
        // Not begun: decoded here rather than waiting for a worker to come to it.
        Job job;
        if (it != jobs_.end()) {
            job = std::move(it->second);
            jobs_.erase(it);
        }
        // Released so that workers go on meanwhile. The name may still be in queue_; work() skips
        // it when no queued job matches.
        lock.unlock();
        return run(file, job);
    }
    // Claims the decoding under way instead of starting a second one.
    if (it->second.state == State::dropped) it->second.state = State::decoding;
    finished_.wait(lock, [&] { return it->second.state == State::done; });
    cairo_surface_t* s = it->second.surface;
    jobs_.erase(it);
    return s;
}

// Never waits: unfinished jobs stay. The caller takes over the surfaces.
std::vector<std::pair<std::string, cairo_surface_t*>> DecodeAhead::takeFinished() {
    std::lock_guard lock(mutex_);
    std::vector<std::pair<std::string, cairo_surface_t*>> out;
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        if (it->second.state != State::done) {
            ++it;
            continue;
        }
        out.emplace_back(it->first, it->second.surface);
        it = jobs_.erase(it);
    }
    return out;
}

// Jobs in a worker's hands can't be erased here, since the worker still uses them without the
// lock; the rest go at once with their surfaces.
void DecodeAhead::clear() {
    std::lock_guard lock(mutex_);
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        if (it->second.state == State::decoding || it->second.state == State::dropped) {
            it->second.state = State::dropped;
            ++it;
            continue;
        }
        if (it->second.surface) cairo_surface_destroy(it->second.surface);
        it = jobs_.erase(it);
    }
    queue_.clear();
}

void DecodeAhead::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        const std::string file = std::move(queue_.front());
        queue_.pop_front();
        auto it = jobs_.find(file);
        if (it == jobs_.end() || it->second.state != State::queued) continue;  // taken meanwhile
        it->second.state = State::decoding;
        lock.unlock();
        // Nobody else touches a job being decoded but to mark it dropped.
        cairo_surface_t* s = run(file, it->second);
        lock.lock();
        // Nobody else erases a job being decoded, so `it` still stands.
        if (it->second.state == State::dropped) {
            if (s) cairo_surface_destroy(s);
            jobs_.erase(it);
        } else {
            it->second.state = State::done;
            it->second.surface = s;
        }
        // Wakes all takers, as each may be waiting for a different file and checks its own job.
        finished_.notify_all();
    }
}

}  // namespace eng
