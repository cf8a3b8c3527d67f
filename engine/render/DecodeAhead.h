#pragma once
// Private to the renderer: includes cairo.
#include <cairo.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng {

// Image files decoded on worker threads ahead of the frame that draws them, so a screen's
// pictures decode while the screen is still being built, side by side, and one that no frame
// shows yet (a button's pressed look) never holds up a frame. The thread that wants a file takes
// it: decoded there when no worker has begun it, else waited for.
class DecodeAhead {
  public:
    using Decoder = std::function<cairo_surface_t*(const std::string& file)>;
    // The workers start with the first file asked for.
    DecodeAhead(Decoder decode, int workers) : decode_(std::move(decode)), workers_(workers) {}
    // Files not begun are dropped; those being decoded are waited for; every surface not taken is freed.
    ~DecodeAhead();
    DecodeAhead(const DecodeAhead&) = delete;
    DecodeAhead& operator=(const DecodeAhead&) = delete;

    // Queues a file, unless it is queued already.
    void start(const std::string& file);
    // Queues other work that makes a surface, taken by `name` as a file is; files queued later
    // still go before it.
    void start(const std::string& name, std::function<cairo_surface_t*()> make);
    bool has(const std::string& file) const;
    // The decoded surface of a queued file (the caller owns it; null when unreadable), which
    // leaves the queue.
    cairo_surface_t* take(const std::string& file);
    // Every file decoded and not taken yet, with its surface (the caller owns them).
    std::vector<std::pair<std::string, cairo_surface_t*>> takeFinished();
    // Drops the files not begun and frees those decoded; those being decoded are freed when done.
    void clear();

  private:
    enum class State { queued, decoding, done, dropped };
    struct Job {
        State state = State::queued;
        cairo_surface_t* surface = nullptr;
        std::function<cairo_surface_t*()> make;  // none for a file to decode
    };
    cairo_surface_t* run(const std::string& name, const Job& job) {
        return job.make ? job.make() : decode_(name);
    }
    void work();

    Decoder decode_;
    int workers_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::map<std::string, Job> jobs_;
    std::deque<std::string> queue_;  // in the order asked for; a file taken meanwhile is skipped
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

}  // namespace eng
