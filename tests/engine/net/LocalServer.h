#pragma once
#include <httplib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>

#include "engine/core/MainThreadQueue.h"

namespace eng::test {

// A cpp-httplib server on 127.0.0.1 and a port of its own, running on its own thread while
// the object lives. Routes are added before start().
template <class Server = httplib::Server>
class LocalServer {
  public:
    template <class... Args>
    explicit LocalServer(Args&&... args) : server_(std::forward<Args>(args)...) {}
    ~LocalServer() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    Server& routes() { return server_; }
    void start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("cannot listen on 127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    int port() const { return port_; }
    std::string base(const char* scheme = "http") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_);
    }

  private:
    Server server_;
    std::thread thread_;
    int port_ = 0;
};

// Runs the event queue, as the engine's loop would, until `done` holds. The deadline only keeps
// a broken build from hanging; it is far beyond any real exchange on loopback.
inline bool drainUntil(MainThreadQueue& queue, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        queue.drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace eng::test
