#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct AlertRequest {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

// A modal alert with ordered buttons. The listener hears the index of the button chosen, or
// nullopt when the alert was dismissed without a choice. The engine's widgets draw it.
class Alerts {
  public:
    using Listener = std::function<void(std::optional<size_t> button)>;
    virtual ~Alerts() = default;
    virtual void show(AlertRequest request, Listener listener) = 0;
};

// Keeps the alerts shown, in order; a test answers the oldest one still open.
class RecordingAlerts final : public Alerts {
  public:
    struct Shown {
        AlertRequest request;
        Listener listener;
        bool open = true;
    };

    void show(AlertRequest request, Listener listener) override {
        shown.push_back({std::move(request), std::move(listener)});
    }
    // Answers the oldest open alert; false when none is open.
    bool answer(std::optional<size_t> button) {
        for (Shown& s : shown) {
            if (!s.open) continue;
            s.open = false;
            if (s.listener) s.listener(button);
            return true;
        }
        return false;
    }

    std::vector<Shown> shown;
};

}  // namespace eng
