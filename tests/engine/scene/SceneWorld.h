/*
 * Runs scene changes on a virtual clock, without an engine or a window, for the scene tests. A
 * test registers scenes with add(), moves time with run() and collects the logged events with
 * take(), which empties the log so that each check sees only what happened since the previous one.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayContext.h"
#include "engine/scene/SceneManager.h"

// A stage, a clock and a scene manager, with scenes that write every event into one log.
struct SceneWorld {
    // The order of these members matters: anim is built from clock, and scenes from stage, anim
    // and screen.
    eng::VirtualClock clock;
    eng::Animator anim{clock};
    eng::DisplayContext ctx;
    eng::Group stage{&ctx};
    eng::Letterbox screen{640, 960};
    eng::SceneManager scenes{stage, anim, screen};
    std::vector<std::string> log;

    struct Logged : eng::Scene {
        SceneWorld& w;
        std::function<void(Logged&, const std::string&)> hook;  // runs inside a handler
        explicit Logged(SceneWorld& w) : w(w) {}
        void note(const std::string& what) {
            w.log.push_back(name() + "." + what);
            if (hook) hook(*this, what);
        }
        void create(const eng::SceneParams&) override { note("create"); }
        void willEnter(const eng::SceneParams&) override { note("willEnter"); }
        void enter(const eng::SceneParams&) override { note("enter"); }
        void exit() override { note("exit"); }
        void destroy() override { note("destroy"); }
        void overlayBegan(const std::string& o) override { note("overlayBegan:" + o); }
        void overlayEnded(const std::string& o) override { note("overlayEnded:" + o); }
    };

    std::map<std::string, std::function<void(Logged&, const std::string&)>> hooks;

    void add(const std::string& name) {
        scenes.registerScene(name, [this, name] {
            auto s = std::make_unique<Logged>(*this);
            // Looked up each time a scene is made, so a hook set after add() still reaches scenes
            // created later.
            if (hooks.count(name)) s->hook = hooks[name];
            return s;
        });
    }
    void run(int64_t ms) {
        while (ms > 0) {
            // The last step may be shorter: run(100) makes six steps of 16 ms and one of 4.
            const int64_t d = std::min<int64_t>(ms, 16);
            clock.advance(d);
            ms -= d;
            anim.tick();
            scenes.applyPending();
        }
    }
    std::vector<std::string> take() {
        auto out = log;
        log.clear();
        return out;
    }
};
