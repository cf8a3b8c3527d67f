#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/display/DisplayContext.h"
#include "engine/display/Group.h"
#include "engine/display/TouchDispatcher.h"
#include "engine/widgets/WidgetEnv.h"

// A headless stage for widget tests: a virtual clock, the animator, a tree and its touches.
struct WidgetWorld {
    eng::VirtualClock clock;
    eng::Animator animator{clock};
    eng::DisplayContext ctx;
    eng::Group root{&ctx};
    eng::TouchDispatcher touches{root};
    eng::WidgetEnv env{clock, animator, touches};

    void run(int64_t ms, int64_t frame = 16) {
        while (ms > 0) {
            const int64_t d = std::min(ms, frame);
            clock.advance(d);
            ms -= d;
            animator.tick();
            ctx.collectGarbage();
        }
    }
    void touch(eng::TouchPhase phase, double x, double y) {
        touches.dispatch(phase, {x, y});
        ctx.collectGarbage();
    }
    void tap(double x, double y) {
        touch(eng::TouchPhase::began, x, y);
        run(50);
        touch(eng::TouchPhase::ended, x, y);
    }
    // A finger drag in steps of one frame each, then lifted (or held for `restMs` first).
    void drag(double x1, double y1, double x2, double y2, int steps = 10, int64_t restMs = 0) {
        touch(eng::TouchPhase::began, x1, y1);
        for (int i = 1; i <= steps; ++i) {
            run(16);
            touch(eng::TouchPhase::moved, x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
        }
        if (restMs) run(restMs);
        touch(eng::TouchPhase::ended, x2, y2);
    }
};
