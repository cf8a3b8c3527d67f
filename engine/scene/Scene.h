#pragma once
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/display/Group.h"
#include "engine/scene/SceneParams.h"

namespace eng {

// One screen. The scene manager makes it, gives it a view (a group of its own) and calls one
// handler per event: create (build the view), willEnter (just before it comes on screen), enter
// (it is on screen), exit (it is leaving), destroy (its view is about to be removed). A scene that
// shows an overlay also hears when the overlay begins and ends.
//
// From exit on, the scene is leaving: its view takes no more touches, taps or typed text, and once
// its view is removed every timer and transition it owns does nothing. `after` and `transitionTo`
// make the scene their owner, so nothing it starts can outlive it.
class Scene {
  public:
    virtual ~Scene() = default;

    Group& view() const { return *view_; }
    const std::string& name() const { return name_; }
    bool isLeaving() const { return leaving_; }

    virtual void create(const SceneParams&) {}
    virtual void willEnter(const SceneParams&) {}
    virtual void enter(const SceneParams&) {}
    virtual void exit() {}
    virtual void destroy() {}
    virtual void overlayBegan(const std::string& /*overlayName*/) {}
    virtual void overlayEnded(const std::string& /*overlayName*/) {}

    // A timer owned by this scene: it does not fire once the scene is gone.
    TimerId after(int64_t ms, std::function<void()> fn) {
        return animator_->after(view(), ms, std::move(fn));
    }
    // A transition owned by this scene as well as by its target (which may be outside the view).
    TransitionId transitionTo(Node& target, TransitionSpec motion) {
        motion.owner = view().handle();
        return animator_->transitionTo(target, std::move(motion));
    }

  private:
    friend class SceneManager;
    Group* view_ = nullptr;         // non-owning: the scene layer owns it; removed right after destroy
    Animator* animator_ = nullptr;  // non-owning: the engine's, outlives every scene
    std::string name_;
    bool leaving_ = false;
};

// A scene that takes parameters of type P: its create, willEnter and enter receive them typed.
// Reached with no parameters (the back button, a tab, a test opening it directly), it gets a
// default P, so every field of P says what its absence means.
template <class P>
class SceneWith : public Scene {
  public:
    using Params = P;

    virtual void create(const P&) {}
    virtual void willEnter(const P&) {}
    virtual void enter(const P&) {}

  private:
    void create(const SceneParams& p) final { create(read(p)); }
    void willEnter(const SceneParams& p) final { willEnter(read(p)); }
    void enter(const SceneParams& p) final { enter(read(p)); }
    static const P& read(const SceneParams& p) {
        static const P none{};
        const P* value = p.get<P>();
        return value ? *value : none;
    }
};

}  // namespace eng
