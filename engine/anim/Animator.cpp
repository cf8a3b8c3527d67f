/*
 * Moves node properties over time and runs one-shot timers, both measured on the same clock. New
 * work is only queued; tick() advances the transitions first, then fires the due timers, and
 * sweeps finished entries after each pass. Cancelling just marks an entry, so the lists keep their
 * positions while callbacks run.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

namespace eng {

namespace {

// A new property needs a case in read, write and goal, whose defaults mean rotation, and a larger
// Transition::from, which holds one start value per property.
enum Prop { kX, kY, kXScale, kYScale, kAlpha, kRotation, kPropCount };

double read(const Node& n, int p) {
    switch (p) {
        case kX:
            return n.x();
        case kY:
            return n.y();
        case kXScale:
            return n.xScale();
        case kYScale:
            return n.yScale();
        case kAlpha:
            return n.alpha();
        default:
            return n.rotation();
    }
}

void write(Node& n, int p, double v) {
    switch (p) {
        case kX:
            n.setX(v);
            break;
        case kY:
            n.setY(v);
            break;
        case kXScale:
            n.setXScale(v);
            break;
        case kYScale:
            n.setYScale(v);
            break;
        case kAlpha:
            n.setAlpha(v);
            break;
        default:
            n.setRotation(v);
            break;
    }
}

const std::optional<double>& goal(const TransitionSpec& s, int p) {
    switch (p) {
        case kX:
            return s.x;
        case kY:
            return s.y;
        case kXScale:
            return s.xScale;
        case kYScale:
            return s.yScale;
        case kAlpha:
            return s.alpha;
        default:
            return s.rotation;
    }
}

}  // namespace

TransitionId Animator::transitionTo(Node& target, TransitionSpec motion) {
    // Transitions and timers share one counter that starts at 1, so a default id of 0 matches
    // neither.
    const uint64_t id = nextId_++;
    motion.time = std::max<int64_t>(0, motion.time);
    motion.delay = std::max<int64_t>(0, motion.delay);
    transitions_.push_back(Transition{id, target.handle(), std::move(motion), clock_.millis()});
    return {id};
}

void Animator::cancel(TransitionId id) {
    for (auto& t : transitions_) {
        if (t.id == id.value) t.done = true;
    }
}

TimerId Animator::after(const Node& owner, int64_t ms, std::function<void()> fn) {
    const uint64_t id = nextId_++;
    timers_.push_back(Timer{id, clock_.millis() + std::max<int64_t>(0, ms), std::move(fn), owner.handle()});
    return {id};
}

void Animator::cancel(TimerId id) {
    for (auto& t : timers_) {
        if (t.id == id.value) t.done = true;
    }
}

bool Animator::step(Transition& t, int64_t now) {
    Node* n = t.target.get();
    if (!n) return false;
    // An owner that was given and is now gone ends the move; a move without an owner depends on
    // its target alone.
    if (t.motion.owner.life() && !t.motion.owner) return false;
    const int64_t begin = t.startAt + t.motion.delay;
    if (now < begin) return true;
    if (!t.begun) {
        t.begun = true;
        // Start values are read after the delay, so changes made to the node while it waits are
        // respected.
        for (int p = 0; p < kPropCount; ++p) t.from[p] = read(*n, p);
    }
    // With time 500, delay 100 and a start at 1000, the move begins at 1100; at 1350 the share is
    // 250 / 500 = 0.5, and from 1600 on it has landed. A zero time lands at once and never reaches
    // the division.
    const bool landed = t.motion.time == 0 || now - begin >= t.motion.time;
    const double k = landed ? 1.0 : ease(t.motion.easing, double(now - begin) / double(t.motion.time));
    for (int p = 0; p < kPropCount; ++p) {
        const auto& to = goal(t.motion, p);
        if (!to) continue;
        // The last step writes the target itself, so a move lands exactly whatever the easing's rounding.
        write(*n, p, landed ? *to : t.from[p] + (*to - t.from[p]) * k);
    }
    return !landed;
}

void Animator::tick() {
    const int64_t now = clock_.millis();
    // Transitions and timers made by a callback wait for the next tick.
    const size_t count = transitions_.size();
    for (size_t i = 0; i < count; ++i) {
        if (transitions_[i].done) continue;
        if (step(transitions_[i], now)) continue;
        transitions_[i].done = true;
        // The callback may add transitions and so reallocate the vector; the target is copied and
        // the function moved out, so neither lives in an element while it runs.
        Handle<Node> target = transitions_[i].target;
        const Handle<Node>& owner = transitions_[i].motion.owner;
        auto onComplete = std::move(transitions_[i].motion.onComplete);
        // step() also returns false when the target or owner is gone, so both are checked again to
        // keep the callback for real landings.
        if (onComplete && target && (!owner.life() || owner)) onComplete(target);
    }
    std::erase_if(transitions_, [](const Transition& t) { return t.done; });

    // Due timers fire in the order they fall due, then the order they were made.
    std::vector<size_t> due;
    // Only indices are kept. They hold while callbacks append timers, because erasing waits until
    // the loop is over; a nested tick() from a callback would break this.
    for (size_t i = 0; i < timers_.size(); ++i) {
        if (!timers_[i].done && timers_[i].dueAt <= now) due.push_back(i);
    }
    std::stable_sort(due.begin(), due.end(),
                     [&](size_t a, size_t b) { return timers_[a].dueAt < timers_[b].dueAt; });
    for (size_t i : due) {
        if (timers_[i].done) continue;  // cancelled by an earlier timer of this tick
        timers_[i].done = true;
        if (!timers_[i].owner) continue;
        auto fn = std::move(timers_[i].fn);
        if (fn) fn();
    }
    std::erase_if(timers_, [](const Timer& t) { return t.done; });
}

std::optional<int64_t> Animator::nextTimerDue() const {
    std::optional<int64_t> next;
    for (const auto& t : timers_) {
        if (!t.done && (!next || t.dueAt < *next)) next = t.dueAt;
    }
    return next;
}

}  // namespace eng
