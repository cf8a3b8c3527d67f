#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/display/Letterbox.h"
#include "engine/display/Rect.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEffect.h"

namespace eng {

// What discarding the other scenes does to their modules' state (fields that outlive one visit).
enum class ModuleState { keep, reset };
enum class OverlayHide { animated, immediately };

// Runs the scenes: makes them by name, changes between them with an effect, discards the old one
// on every change (each screen is built afresh when it is entered), shows one modal overlay at a
// time, and keeps a stage layer above the scenes for objects that outlive them.
//
// Event order of a change from A to B: A.exit, B.create, B.willEnter, (effect), B.enter,
// A.destroy. A leaves first so that its clean-up (cancelling its animations) can never stop what
// B starts. From its exit on, a leaving scene or overlay takes no input; its view stays on screen
// for the effect and is removed after destroy, which ends every timer and transition it owns. Of an overlay O
// over A: O.create, O.willEnter, A.overlayBegan, (slide), O.enter; and when it is hidden: O.exit,
// A.overlayEnded, (slide), O.destroy.
//
// Requests (changes, overlays, discards) made while an event is being handled wait until that
// handler has returned; the engine applies them at the scene step of its frame.
class SceneManager {
  public:
    SceneManager(Group& stage, Animator& animator, const Letterbox& screen);
    ~SceneManager();

    // A scene with no state of its own beyond one visit.
    void registerScene(const std::string& name, std::function<std::unique_ptr<Scene>()> make);
    // The same for a scene meant to be shown with showOverlay (tests show it that way).
    void registerOverlay(const std::string& name, std::function<std::unique_ptr<Scene>()> make);
    bool isOverlay(const std::string& name) const;
    // A scene whose module keeps a State across visits; the State is made on first use and
    // dropped only by removeAll(ModuleState::reset).
    template <class State, class Make>
    void registerSceneWithState(const std::string& name, Make make) {
        registerErased(
            name, [] { return std::static_pointer_cast<void>(std::make_shared<State>()); },
            [make](void* state) -> std::unique_ptr<Scene> { return make(*static_cast<State*>(state)); });
    }
    bool isRegistered(const std::string& name) const { return registry_.count(name) != 0; }
    // Every registered name, in name order (tests walk every screen with it).
    std::vector<std::string> registeredNames() const;

    // Going to the scene that is already current does nothing. An unknown name is ignored.
    void gotoScene(const std::string& name, SceneEffect effect = SceneEffect::none,
                   int64_t time = kDefaultTransitionMs, SceneParams params = {});
    // The same through a scene's route: the parameters must be of the type the scene takes.
    template <class P>
    void gotoScene(const SceneRoute<P>& to, SceneEffect effect, int64_t time,
                   std::type_identity_t<P> params) {
        gotoScene(std::string(to.name), effect, time, SceneParams::of<P>(std::move(params)));
    }
    // Discards every scene but the current one; with reset, their modules start afresh next time.
    void removeAll(ModuleState state);
    void showOverlay(const std::string& name, SceneEffect effect = SceneEffect::fromTop,
                     int64_t time = kOverlayTimeMs, SceneParams params = {});
    template <class P>
    void showOverlay(const SceneRoute<P>& to, std::type_identity_t<P> params,
                     SceneEffect effect = SceneEffect::fromTop, int64_t time = kOverlayTimeMs) {
        showOverlay(std::string(to.name), effect, time, SceneParams::of<P>(std::move(params)));
    }
    void hideOverlay(OverlayHide how = OverlayHide::animated, int64_t time = kOverlayTimeMs);

    const std::string& currentSceneName() const { return currentName_; }
    Scene* currentScene() const;  // non-owning; null before the first change
    bool isOverlayShowing() const { return overlay_ != nullptr; }
    const std::string& overlayName() const;
    // Whether a change or an overlay is still moving.
    bool isTransitioning() const { return !moving_.empty(); }
    // Counts the changes made so far (scenes and overlays shown or hidden): the engine ends the
    // touches under way whenever it moves.
    uint64_t changeCount() const { return changeCount_; }

    // The root everything is drawn from: the scene layer, the overlay layer, then whatever the app
    // adds (title bar, tab bar, banners): those outlive every scene. insertAt(0, ...) lies behind them.
    Group& stage() const { return stage_; }

    // Holding defers requests; the engine holds while it dispatches input, timers and queued work.
    void hold() { ++holdDepth_; }
    void release();
    void applyPending();
    bool hasPending() const { return !pending_.empty(); }

  private:
    struct Registration {
        std::function<std::shared_ptr<void>()> makeState;
        std::function<std::unique_ptr<Scene>(void*)> make;
        std::shared_ptr<void> state;
        bool resetWhenFree = false;  // reset asked while its scene was still on screen
        bool overlay = false;
    };
    struct Live {
        std::unique_ptr<Scene> scene;
        SceneParams params;
    };
    // One scene or overlay change under way: finishing it runs the end-of-change events.
    struct Moving {
        std::vector<TransitionId> transitions;
        TimerId timer;
        std::function<void()> finish;
    };

    void registerErased(const std::string& name, std::function<std::shared_ptr<void>()> makeState,
                        std::function<std::unique_ptr<Scene>(void*)> make);
    void request(std::function<void()> op);
    std::unique_ptr<Live> makeScene(const std::string& name, Group& layer, SceneParams params);
    void destroyScene(std::unique_ptr<Live> live);
    void doGoto(const std::string& name, SceneEffect effect, int64_t time, SceneParams params);
    void doShowOverlay(const std::string& name, SceneEffect effect, int64_t time, SceneParams params);
    void doHideOverlay(OverlayHide how, int64_t time);
    void finishAllMoving();
    // Starts the effect's moves (in or out) on a view and calls finish when they are done.
    void animate(Group* incoming, Group* outgoing, SceneEffect effect, int64_t time, bool reverse,
                 std::function<void()> finish);
    void freeModuleIfAsked(const std::string& name);
    static void startLeaving(Scene& scene);

    Group& stage_;             // non-owning: the engine owns the tree
    Animator& animator_;       // non-owning
    const Letterbox& screen_;  // non-owning: the engine's, updated when the window changes
    Group& sceneLayer_;
    Group& overlayLayer_;
    std::map<std::string, Registration> registry_;
    std::unique_ptr<Live> current_;
    std::string currentName_;
    std::vector<std::unique_ptr<Live>> leaving_;  // old scenes still sliding out
    std::unique_ptr<Live> overlay_;
    std::unique_ptr<Live> overlayLeaving_;
    Handle<Node> overlayBlocker_;
    SceneEffect overlayEffect_ = SceneEffect::fromTop;
    std::vector<std::shared_ptr<Moving>> moving_;
    std::vector<std::function<void()>> pending_;
    int holdDepth_ = 0;
    bool applying_ = false;
    uint64_t changeCount_ = 0;
};

}  // namespace eng
