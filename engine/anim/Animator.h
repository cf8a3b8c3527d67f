#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/anim/Easing.h"
#include "engine/core/Clock.h"
#include "engine/display/Node.h"

namespace eng {

// The time a move or a scene change takes when it gives none.
inline constexpr int64_t kDefaultTransitionMs = 500;

// What a transition changes and how. Only the properties given move; each starts from the value
// the object has when the transition begins (after its delay) and lands exactly on its target.
struct TransitionSpec {
    int64_t time = kDefaultTransitionMs;
    int64_t delay = 0;
    Easing easing = Easing::linear;
    std::optional<double> x, y, xScale, yScale, alpha, rotation;
    std::function<void(Handle<Node>)> onComplete;
    // Besides the target, an object whose removal also ends the move silently (the scene that
    // started it, when the target lives outside the scene, as the chrome does).
    Handle<Node> owner;
};

struct TransitionId {
    uint64_t value = 0;
    bool operator==(const TransitionId&) const = default;
};
struct TimerId {
    uint64_t value = 0;
    bool operator==(const TimerId&) const = default;
};

// Runs transitions and one-shot timers off the engine clock. Each tick updates the transitions in
// the order they were made, then fires the timers that are due. Every one has an owner: a
// transition its target (and the extra owner it was given, if any), a timer the object it is given. Once an
// owner is removed it ends silently: no update, no callback. Cancelling something finished or
// unknown does nothing.
class Animator {
  public:
    explicit Animator(const Clock& clock) : clock_(clock) {}

    TransitionId transitionTo(Node& target, TransitionSpec motion);
    void cancel(TransitionId id);
    // Calls fn once, ms from now, unless the owner has been removed by then.
    TimerId after(const Node& owner, int64_t ms, std::function<void()> fn);
    void cancel(TimerId id);

    void tick();
    bool idle() const { return transitions_.empty() && timers_.empty(); }
    bool animating() const { return !transitions_.empty(); }
    // When the next timer is due (engine milliseconds), if any.
    std::optional<int64_t> nextTimerDue() const;

  private:
    struct Transition {
        uint64_t id;
        Handle<Node> target;
        TransitionSpec motion;
        int64_t startAt;
        bool begun = false;
        bool done = false;  // landed or cancelled; swept after the tick
        double from[6] = {};
    };
    struct Timer {
        uint64_t id;
        int64_t dueAt;
        std::function<void()> fn;
        Handle<Node> owner;
        bool done = false;
    };
    // Returns false when the transition is over (landed, or its object gone).
    bool step(Transition& t, int64_t now);

    const Clock& clock_;  // non-owning: the engine's clock outlives the animator
    uint64_t nextId_ = 1;
    std::vector<Transition> transitions_;
    std::vector<Timer> timers_;
};

}  // namespace eng
