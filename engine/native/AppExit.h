#pragma once
#include <functional>

namespace eng {

// Leaves the app, as the phone's home button would.
class AppExit {
  public:
    virtual ~AppExit() = default;
    virtual void leave() = 0;
};

// Leaves by calling what the engine's loop gave (on the desktop: a request to quit the loop);
// a recording counts the requests.
class CallbackAppExit final : public AppExit {
  public:
    explicit CallbackAppExit(std::function<void()> requestQuit = {}) : requestQuit_(std::move(requestQuit)) {}
    void leave() override {
        ++requests_;
        if (requestQuit_) requestQuit_();
    }
    int requests() const { return requests_; }

  private:
    std::function<void()> requestQuit_;
    int requests_ = 0;
};

}  // namespace eng
