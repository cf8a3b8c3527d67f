/*
 * Checks how the animator moves display objects and fires timers, using a clock that the tests
 * advance by hand. Starting a transition or timer changes nothing by itself: values move and
 * callbacks run when tick() is called after the clock has moved. Most tests step through time with
 * World::run, while those that need an exact moment advance the clock and tick themselves. No real
 * time passes, so exact values can be expected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/display/DisplayContext.h"
#include "engine/display/Group.h"
#include "engine/display/Rect.h"

using namespace eng;

namespace {
// A fresh clock, animator and small object tree for one test. The member order matters: the
// animator is built from the clock and the root group from the context, so those two must come
// first.
struct World {
    VirtualClock clock;
    Animator anim{clock};
    DisplayContext ctx;
    Group root{&ctx};
    Rect& rect = root.add<Rect>(10, 10);

    // Moves time in frame-sized steps, ticking after each, like the engine's loop.
    void run(int64_t ms, int64_t frame = 16) {
        while (ms > 0) {
            // The last step is cut short so that exactly ms pass: run(200, 7) makes 28 steps of 7
            // and one of 4.
            const int64_t d = std::min(ms, frame);
            clock.advance(d);
            ms -= d;
            anim.tick();
        }
    }
};
}  // namespace

TEST(Animator, EveryPropertyLandsExactlyOnItsTargetWithAnyEasing) {
    for (Easing e : {Easing::linear, Easing::outQuad, Easing::inOutQuad, Easing::inExpo, Easing::outExpo}) {
        World w;
        w.rect.setPosition(0.1, 0.2);
        int completed = 0;
        // 1.0 / 3 and the like have no exact binary form, so computing start plus distance could
        // miss them by a rounding error. The exact comparisons below hold if the end value is the
        // target itself.
        w.anim.transitionTo(w.rect, {.time = 333,
                                     .easing = e,
                                     .x = 1.0 / 3,
                                     .y = -7.7,
                                     .xScale = 0.01,
                                     .yScale = 115,
                                     .alpha = 0.3,
                                     .rotation = 721.5,
                                     .onComplete = [&](Handle<Node>) { ++completed; }});
        w.run(200, 7);
        EXPECT_NE(w.rect.x(), 1.0 / 3) << int(e);
        EXPECT_EQ(completed, 0);
        // Ticks come at 319 and then 336 ms, so none falls on 333. The overshoot must neither
        // carry a value past its target nor complete the transition twice.
        w.run(1000, 17);
        EXPECT_EQ(w.rect.x(), 1.0 / 3) << int(e);
        EXPECT_EQ(w.rect.y(), -7.7);
        EXPECT_EQ(w.rect.xScale(), 0.01);
        EXPECT_EQ(w.rect.yScale(), 115);
        EXPECT_EQ(w.rect.alpha(), 0.3);
        EXPECT_EQ(w.rect.rotation(), 721.5);
        EXPECT_EQ(completed, 1);
        EXPECT_TRUE(w.anim.idle());
    }
}

TEST(Animator, EasedValuesAlongTheWayAndTheDefaultDuration) {
    World w;
    w.anim.transitionTo(w.rect, {.easing = Easing::outQuad, .x = 100});  // no time: the default
    // Halfway, outQuad has covered 1 - 0.5 x 0.5 = 0.75 of the way, hence 75.
    w.clock.advance(kDefaultTransitionMs / 2);
    w.anim.tick();
    EXPECT_DOUBLE_EQ(w.rect.x(), 75);
    // One millisecond before the end the move must still be short of its target.
    w.clock.advance(kDefaultTransitionMs / 2 - 1);
    w.anim.tick();
    EXPECT_LT(w.rect.x(), 100);
    w.clock.advance(1);
    w.anim.tick();
    EXPECT_EQ(w.rect.x(), 100);
    EXPECT_EQ(kDefaultTransitionMs, 500);
}

TEST(Animator, ADelayedTransitionStartsFromTheValueItFindsWhenItBegins) {
    World w;
    w.anim.transitionTo(w.rect, {.time = 100, .delay = 50, .x = 100});
    w.rect.setX(40);  // moved after the transition was made, before it began
    // At 49 ms the 50 ms delay is still running, so the value set by hand stays.
    w.clock.advance(49);
    w.anim.tick();
    EXPECT_EQ(w.rect.x(), 40);
    w.clock.advance(51);  // 50 ms into a 100 ms move from 40
    w.anim.tick();
    // 40 + (100 - 40) x 0.5 = 70. A start value taken when the transition was made would give 50
    // instead.
    EXPECT_DOUBLE_EQ(w.rect.x(), 70);
}

// The first two both write x on each tick, and the later one overwrites the earlier. The third
// ends first because it is shorter, and the other two end on the same tick and complete in
// creation order. Properties that a transition doesn't name are left to the others.
TEST(Animator, SeveralOnOneObjectRunInCreationOrderAndTheLastWriterWins) {
    World w;
    std::vector<std::string> done;
    w.anim.transitionTo(w.rect, {.time = 100, .x = 50, .onComplete = [&](auto) { done.push_back("first"); }});
    w.anim.transitionTo(
        w.rect, {.time = 100, .x = 80, .alpha = 0.5, .onComplete = [&](auto) { done.push_back("second"); }});
    w.anim.transitionTo(w.rect, {.time = 40, .y = 10, .onComplete = [&](auto) { done.push_back("third"); }});
    w.run(200);
    EXPECT_EQ(w.rect.x(), 80);
    EXPECT_EQ(w.rect.y(), 10);
    EXPECT_EQ(w.rect.alpha(), 0.5);
    EXPECT_EQ(done, (std::vector<std::string>{"third", "first", "second"}));
}

TEST(Animator, CancelStopsWhereItIsAndCancellingTwiceOrAfterTheEndIsHarmless) {
    World w;
    bool called = false;
    const auto id =
        w.anim.transitionTo(w.rect, {.time = 100, .x = 100, .onComplete = [&](auto) { called = true; }});
    w.run(48);
    const double mid = w.rect.x();
    w.anim.cancel(id);
    w.anim.cancel(id);
    w.run(200);
    EXPECT_EQ(w.rect.x(), mid);
    EXPECT_FALSE(called);

    const auto finished = w.anim.transitionTo(w.rect, {.time = 10, .x = 1});
    w.run(20);
    w.anim.cancel(finished);
    // An id that neither call here returned must be ignored as well.
    w.anim.cancel(TransitionId{12345});
    EXPECT_EQ(w.rect.x(), 1);
}

// Covers both ways to lose a transition, through its target and through its owner, and a timer
// whose owner has gone. The timer on the root shows that the rest keeps running.
TEST(Animator, RemovedTargetsAndOwnersMakeTransitionsAndTimersDoNothing) {
    World w;
    auto& other = w.root.add<Rect>(1, 1);
    auto& outside = w.root.add<Rect>(1, 1);  // a target that outlives the owner (the chrome)
    bool transitionCalled = false, ownedTimerCalled = false, rootTimerCalled = false, ownedMoveCalled = false;
    w.anim.transitionTo(w.rect,
                        {.time = 100, .x = 100, .onComplete = [&](auto) { transitionCalled = true; }});
    w.anim.transitionTo(outside, {.time = 100,
                                  .x = 100,
                                  .onComplete = [&](auto) { ownedMoveCalled = true; },
                                  .owner = other.handle()});
    w.anim.after(other, 50, [&] { ownedTimerCalled = true; });
    w.anim.after(w.root, 50, [&] { rootTimerCalled = true; });
    // One tick, so that the owned move is under way and has a position to stop at.
    w.run(16);
    const double stoppedAt = outside.x();
    w.rect.removeSelf();
    other.removeSelf();
    w.ctx.collectGarbage();  // the objects are freed: nothing may touch them now
    w.run(200);
    EXPECT_FALSE(transitionCalled);
    EXPECT_FALSE(ownedTimerCalled);
    EXPECT_FALSE(ownedMoveCalled);
    EXPECT_EQ(outside.x(), stoppedAt) << "a move whose owner has gone stops where it is";
    EXPECT_TRUE(rootTimerCalled);
    EXPECT_TRUE(w.anim.idle());
}

TEST(Animator, TimersFireOnceWhenDueInDueOrderAndCanBeCancelled) {
    World w;
    std::vector<int> fired;
    w.anim.after(w.root, 30, [&] { fired.push_back(30); });
    w.anim.after(w.root, 10, [&] { fired.push_back(10); });
    const auto cancelled = w.anim.after(w.root, 20, [&] { fired.push_back(20); });
    TimerId cancelledByTimer;
    // Captures the id by reference because it is assigned on the next line. At the late tick this
    // timer, due at 25, cancels one due at 30 in the same tick, so 31 must not appear.
    w.anim.after(w.root, 25, [&] { w.anim.cancel(cancelledByTimer); });
    cancelledByTimer = w.anim.after(w.root, 30, [&] { fired.push_back(31); });
    w.anim.cancel(cancelled);
    EXPECT_EQ(w.anim.nextTimerDue(), 10);
    w.clock.advance(9);
    w.anim.tick();
    EXPECT_TRUE(fired.empty());
    w.clock.advance(100);  // one late tick: everything due fires in due order
    w.anim.tick();
    EXPECT_EQ(fired, (std::vector<int>{10, 30}));
    w.anim.cancel(cancelled);  // cancelling something finished
    w.run(100);
    EXPECT_EQ(fired.size(), 2u);
    EXPECT_FALSE(w.anim.nextTimerDue());
}

// Work started inside a callback waits even if it takes no time. Otherwise a zero-length callback
// that starts another could keep a single tick from ending.
TEST(Animator, CallbacksMayStartMoreWhichWaitForTheNextTick) {
    World w;
    int chained = 0;
    w.anim.transitionTo(w.rect, {.time = 0, .x = 5, .onComplete = [&](Handle<Node> h) {
                                     w.anim.transitionTo(
                                         *h.get(),
                                         {.time = 0, .x = 9, .onComplete = [&](auto) { ++chained; }});
                                 }});
    w.anim.after(w.root, 0, [&] { w.anim.after(w.root, 0, [&] { ++chained; }); });
    // The first tick ends the move to 5 and runs the outer timer. Both callbacks start a second
    // piece of work, which the next tick finishes, so chained goes from 0 to 2.
    w.anim.tick();
    EXPECT_EQ(w.rect.x(), 5);
    EXPECT_EQ(chained, 0);
    w.anim.tick();
    EXPECT_EQ(w.rect.x(), 9);
    EXPECT_EQ(chained, 2);
}
