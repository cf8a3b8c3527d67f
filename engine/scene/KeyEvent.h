#pragma once
#include <functional>
#include <vector>

namespace eng {

enum class Key { back, volumeUp, volumeDown };
enum class KeyPhase { down, up };

struct KeyEvent {
    Key key;
    KeyPhase phase;
};

// Hands device keys to the app's listeners in the order they were added, until one reports the
// event handled. An unhandled key is left to the platform (the back key then leaves the app).
class KeyDispatcher {
  public:
    using Listener = std::function<bool(const KeyEvent&)>;
    void addListener(Listener l) { listeners_.push_back(std::move(l)); }
    bool dispatch(const KeyEvent& e) {
        const auto listeners = listeners_;  // a listener may add another while it runs
        for (const auto& l : listeners) {
            if (l(e)) return true;
        }
        return false;
    }

  private:
    std::vector<Listener> listeners_;
};

}  // namespace eng
