/*
 * Carries out scene and overlay changes one operation at a time. Public calls queue an operation,
 * which runs at once unless a hold is in force. An operation first completes any animation under
 * way, then makes and retires scenes and starts the new animation, whose finish step delivers
 * enter and destroys what left. Until that step a departing scene is kept in leaving_ or
 * overlayLeaving_, while the state a module keeps between visits lives in registry_.
 */
#include "engine/scene/SceneManager.h"

#include <cstdio>

namespace eng {

namespace {

// Where an incoming view starts for an effect, as a share of the screen (-1, 0 or 1 per axis).
Point entrySide(SceneEffect e) {
    // On a screen 320 wide, slideLeft gives x = 1, so the view starts at 320 and moves to 0. Fades
    // fall to the default, as they do not move the view.
    switch (e) {
        case SceneEffect::slideLeft:
        case SceneEffect::fromRight:
            return {1, 0};
        case SceneEffect::slideRight:
        case SceneEffect::fromLeft:
            return {-1, 0};
        case SceneEffect::slideUp:
        case SceneEffect::fromBottom:
            return {0, 1};
        case SceneEffect::slideDown:
        case SceneEffect::fromTop:
            return {0, -1};
        default:
            return {0, 0};
    }
}

bool pushesOut(SceneEffect e) {
    return e == SceneEffect::slideLeft || e == SceneEffect::slideRight || e == SceneEffect::slideUp ||
           e == SceneEffect::slideDown;
}

bool fades(SceneEffect e) {
    return e == SceneEffect::fade || e == SceneEffect::crossFade;
}

}  // namespace

SceneManager::SceneManager(Group& stage, Animator& animator, const Letterbox& screen)
    : stage_(stage),
      animator_(animator),
      screen_(screen),
      sceneLayer_(stage.add<Group>()),
      overlayLayer_(stage.add<Group>()) {}

// The finish steps hold a pointer to this manager, so they are cancelled here and not run: no
// scene hears enter or destroy from them.
SceneManager::~SceneManager() {
    for (auto& m : moving_) {
        for (auto id : m->transitions) animator_.cancel(id);
        animator_.cancel(m->timer);
    }
}

void SceneManager::registerScene(const std::string& name, std::function<std::unique_ptr<Scene>()> make) {
    registerErased(name, nullptr, [make](void*) { return make(); });
}

void SceneManager::registerOverlay(const std::string& name, std::function<std::unique_ptr<Scene>()> make) {
    registerScene(name, std::move(make));
    // registerScene() overwrites the whole entry, so the flag has to be set after it.
    registry_[name].overlay = true;
}

bool SceneManager::isOverlay(const std::string& name) const {
    auto it = registry_.find(name);
    return it != registry_.end() && it->second.overlay;
}

void SceneManager::registerErased(const std::string& name, std::function<std::shared_ptr<void>()> makeState,
                                  std::function<std::unique_ptr<Scene>(void*)> make) {
    registry_[name] = Registration{std::move(makeState), std::move(make), nullptr, false};
}

std::vector<std::string> SceneManager::registeredNames() const {
    std::vector<std::string> names;
    for (const auto& [name, reg] : registry_) names.push_back(name);
    return names;
}

void SceneManager::startLeaving(Scene& scene) {
    scene.leaving_ = true;
    scene.view().setInputEnabled(false);
}

Scene* SceneManager::currentScene() const {
    return current_ ? current_->scene.get() : nullptr;
}

const std::string& SceneManager::overlayName() const {
    static const std::string none;
    return overlay_ ? overlay_->scene->name() : none;
}

void SceneManager::release() {
    if (holdDepth_ > 0) --holdDepth_;
}

// With no hold in force the operation runs before this returns; otherwise it stays queued for a
// later applyPending().
void SceneManager::request(std::function<void()> op) {
    pending_.push_back(std::move(op));
    applyPending();
}

void SceneManager::applyPending() {
    if (holdDepth_ > 0 || applying_) return;
    applying_ = true;
    while (!pending_.empty()) {
        // Moved out and erased before it runs, because its handlers may append to pending_.
        auto op = std::move(pending_.front());
        pending_.erase(pending_.begin());
        ++holdDepth_;  // anything the op's handlers ask for waits its turn in the queue
        op();
        --holdDepth_;
    }
    applying_ = false;
}

void SceneManager::gotoScene(const std::string& name, SceneEffect effect, int64_t time, SceneParams params) {
    request(
        [=, this, params = std::move(params)]() mutable { doGoto(name, effect, time, std::move(params)); });
}

void SceneManager::removeAll(ModuleState state) {
    request([=, this] {
        // Old scenes that are still sliding out are discarded when their slide ends, as always.
        if (state == ModuleState::keep) return;
        // A scene is made with a raw pointer to its module's state, so the state of one still
        // alive, even if only sliding out, is marked here and freed after destroyScene(). Which
        // scene is current is judged when the operation runs, not when it was requested.
        for (auto& [name, reg] : registry_) {
            if (name == currentName_) continue;
            bool live = overlay_ && overlay_->scene->name() == name;
            live = live || (overlayLeaving_ && overlayLeaving_->scene->name() == name);
            for (const auto& l : leaving_) live = live || l->scene->name() == name;
            if (live) {
                reg.resetWhenFree = true;
            } else {
                reg.state.reset();
            }
        }
    });
}

void SceneManager::showOverlay(const std::string& name, SceneEffect effect, int64_t time,
                               SceneParams params) {
    request([=, this, params = std::move(params)]() mutable {
        doShowOverlay(name, effect, time, std::move(params));
    });
}

void SceneManager::hideOverlay(OverlayHide how, int64_t time) {
    request([=, this] { doHideOverlay(how, time); });
}

std::unique_ptr<SceneManager::Live> SceneManager::makeScene(const std::string& name, Group& layer,
                                                            SceneParams params) {
    // Callers check isRegistered() first, as at() throws for an unknown name. The state outlives
    // the scene, so a second visit finds what the first one left unless it was reset in between.
    Registration& reg = registry_.at(name);
    if (!reg.state && reg.makeState) reg.state = reg.makeState();
    auto live = std::make_unique<Live>();
    live->scene = reg.make(reg.state.get());
    // The name, view and animator are set only after construction, so a scene's constructor cannot
    // use them; create() is the first handler that can.
    live->scene->name_ = name;
    live->scene->view_ = &layer.add<Group>();
    live->scene->animator_ = &animator_;
    live->params = std::move(params);
    return live;
}

void SceneManager::destroyScene(std::unique_ptr<Live> live) {
    if (!live) return;
    // Copied, since the scene holding the string is gone when the module is freed. That order
    // matters: the scene may use the state until its destructor ends.
    const std::string name = live->scene->name();
    live->scene->destroy();
    live->scene->view().removeSelf();
    live.reset();
    freeModuleIfAsked(name);
}

void SceneManager::freeModuleIfAsked(const std::string& name) {
    auto it = registry_.find(name);
    if (it == registry_.end() || !it->second.resetWhenFree || name == currentName_) return;
    it->second.state.reset();
    it->second.resetWhenFree = false;
}

void SceneManager::doGoto(const std::string& name, SceneEffect effect, int64_t time, SceneParams params) {
    if (!isRegistered(name)) {
        std::fprintf(stderr, "scene manager: no scene named \"%s\"; staying on \"%s\"\n", name.c_str(),
                     currentName_.c_str());
        return;
    }
    // Going to the scene already shown drops the new parameters and runs no handler.
    if (current_ && name == currentName_) return;
    finishAllMoving();
    if (overlay_) doHideOverlay(OverlayHide::immediately, 0);

    ++changeCount_;
    // current_ is empty from here until the new scene is made, so currentScene() is null inside
    // the old scene's exit().
    std::unique_ptr<Live> old = std::move(current_);
    if (old) {
        startLeaving(*old->scene);
        old->scene->exit();
    }

    current_ = makeScene(name, sceneLayer_, std::move(params));
    currentName_ = name;
    Live* incoming = current_.get();
    incoming->scene->create(incoming->params);
    incoming->scene->willEnter(incoming->params);

    Live* outgoing = old.get();
    if (old) leaving_.push_back(std::move(old));
    // The handlers of one change run in the order exit (old), create, willEnter, enter (new),
    // destroy (old). For the very first scene outgoing is null and the loop matches nothing.
    animate(&incoming->scene->view(), outgoing ? &outgoing->scene->view() : nullptr, effect, time, false,
            [this, incoming, outgoing] {
                if (current_.get() == incoming) incoming->scene->enter(incoming->params);
                for (auto it = leaving_.begin(); it != leaving_.end(); ++it) {
                    if (it->get() != outgoing) continue;
                    std::unique_ptr<Live> gone = std::move(*it);
                    leaving_.erase(it);
                    destroyScene(std::move(gone));
                    break;
                }
            });
}

void SceneManager::doShowOverlay(const std::string& name, SceneEffect effect, int64_t time,
                                 SceneParams params) {
    if (!isRegistered(name)) {
        std::fprintf(stderr, "scene manager: no overlay named \"%s\"\n", name.c_str());
        return;
    }
    finishAllMoving();
    // Unlike doGoto(), asking for the overlay already up replaces it with a fresh one.
    if (overlay_) doHideOverlay(OverlayHide::immediately, 0);
    ++changeCount_;

    // Modal: a screen-sized object that swallows every touch and tap meant for what lies beneath.
    auto& blocker = overlayLayer_.add<Rect>(screen_.screenWidth(), screen_.screenHeight(), Color::clear());
    blocker.setPosition(screen_.screenOriginX() + screen_.screenWidth() / 2,
                        screen_.screenOriginY() + screen_.screenHeight() / 2);
    // Not drawn, yet still hit by touches. It is added before the overlay's view so that it lies
    // beneath it.
    blocker.setVisible(false);
    blocker.setHitTestable(true);
    blocker.setTouchListener([](const TouchEvent&) { return true; });
    blocker.setTapListener([](const TapEvent&) { return true; });
    overlayBlocker_ = blocker.handle();

    overlay_ = makeScene(name, overlayLayer_, std::move(params));
    overlayEffect_ = effect;
    Live* o = overlay_.get();
    o->scene->create(o->params);
    o->scene->willEnter(o->params);
    if (current_) current_->scene->overlayBegan(name);
    animate(&o->scene->view(), nullptr, effect, time, false, [this, o] {
        if (overlay_.get() == o) o->scene->enter(o->params);
    });
}

void SceneManager::doHideOverlay(OverlayHide how, int64_t time) {
    if (!overlay_) return;
    // An overlay still on its way in is completed first, so it hears enter before exit.
    finishAllMoving();
    ++changeCount_;
    std::unique_ptr<Live> o = std::move(overlay_);
    const std::string name = o->scene->name();
    startLeaving(*o->scene);
    o->scene->exit();
    if (current_) current_->scene->overlayEnded(name);
    // Removed before the overlay starts to move out, so the scene beneath takes touches again
    // during that animation.
    if (Node* b = overlayBlocker_.get()) b->removeSelf();
    overlayBlocker_.reset();
    if (how == OverlayHide::immediately || time <= 0) {
        destroyScene(std::move(o));
        return;
    }
    overlayLeaving_ = std::move(o);
    animate(nullptr, &overlayLeaving_->scene->view(), overlayEffect_, time, true,
            [this] { destroyScene(std::move(overlayLeaving_)); });
}

void SceneManager::animate(Group* incoming, Group* outgoing, SceneEffect effect, int64_t time, bool reverse,
                           std::function<void()> finish) {
    const double w = screen_.screenWidth(), h = screen_.screenHeight();
    const Point side = entrySide(effect);
    auto land = [incoming, outgoing] {
        if (incoming) {
            incoming->setPosition(0, 0);
            incoming->setAlpha(1);
        }
        if (outgoing) outgoing->setVisible(false);
    };
    if (effect == SceneEffect::none || time <= 0) {
        land();
        finish();
        return;
    }
    auto m = std::make_shared<Moving>();
    if (incoming) {
        if (fades(effect)) {
            incoming->setAlpha(0);
            // With time 401, fade waits 200 and then fades in for 201, ending at 401 just as the
            // timer fires; the old view fades during the first 200. crossFade has no delay, and
            // both take 401.
            const int64_t delay = effect == SceneEffect::fade ? time / 2 : 0;
            m->transitions.push_back(
                animator_.transitionTo(*incoming, {.time = time - delay, .delay = delay, .alpha = 1}));
        } else {
            incoming->setPosition(side.x * w, side.y * h);
            m->transitions.push_back(animator_.transitionTo(*incoming, {.time = time, .x = 0, .y = 0}));
        }
    }
    if (outgoing) {
        if (fades(effect)) {
            const int64_t t = effect == SceneEffect::fade && !reverse ? time / 2 : time;
            m->transitions.push_back(animator_.transitionTo(*outgoing, {.time = t, .alpha = 0}));
        } else if (reverse) {
            // An overlay leaves the way it came.
            m->transitions.push_back(
                animator_.transitionTo(*outgoing, {.time = time, .x = side.x * w, .y = side.y * h}));
        } else if (pushesOut(effect)) {
            m->transitions.push_back(
                animator_.transitionTo(*outgoing, {.time = time, .x = -side.x * w, .y = -side.y * h}));
        }
    }
    // Moving owns the finish function, so capturing a shared pointer in it would form a cycle that
    // is never freed.
    std::weak_ptr<Moving> weak = m;
    m->finish = [this, weak, land, finish] {
        if (auto self = weak.lock()) std::erase(moving_, self);
        land();
        // Requests made by the enter and destroy handlers stay queued until this change is
        // complete. applyPending() then runs them, unless an outer hold, such as the frame's, is
        // still in force.
        hold();
        finish();
        release();
        applyPending();
    };
    // Owned by the stage, so it does not depend on either view. The lock keeps Moving, and with it
    // the running finish function, alive after its removal from moving_.
    m->timer = animator_.after(stage_, time, [weak] {
        if (auto self = weak.lock()) self->finish();
    });
    moving_.push_back(m);
}

void SceneManager::finishAllMoving() {
    // A new change first completes the one under way, so its scenes get their events in order.
    while (!moving_.empty()) {
        // A copy of the pointer, because finish() removes this entry from moving_, which is also
        // what ends the loop. Cancelled transitions stop midway; finish() then puts the views in
        // their final places.
        auto m = moving_.front();
        for (auto id : m->transitions) animator_.cancel(id);
        animator_.cancel(m->timer);
        m->finish();
    }
}

}  // namespace eng
