/*
 * Checks the order of scene events and the moment at which changes, overlays and state resets take
 * effect. The event tests register logging scenes in a SceneWorld, make a request, move the
 * virtual clock and compare what take() returns; a bare take() drops set-up events the next check
 * does not want. Unless requests are held, a change without an effect completes inside the
 * gotoScene call, while one with an effect keeps both scenes alive until its time is up. The tests
 * of module state and typed parameters use scenes of their own that record into local variables.
 */
#include <gtest/gtest.h>

#include "SceneWorld.h"
#include "engine/display/TouchDispatcher.h"

using namespace eng;
using V = std::vector<std::string>;

TEST(SceneManager, EventOrderAcrossAChange) {
    SceneWorld w;
    w.add("a");
    w.add("b");
    w.scenes.gotoScene("a");
    EXPECT_EQ(w.take(), (V{"a.create", "a.willEnter", "a.enter"}));
    EXPECT_EQ(w.scenes.currentSceneName(), "a");
    // The handle does not keep the view alive: it turns false once the node is destroyed, which is
    // how the test sees when the old scene is discarded.
    Handle<Node> aView = w.scenes.currentScene()->view().handle();

    w.scenes.gotoScene("b", SceneEffect::slideLeft, 400);
    EXPECT_EQ(w.take(), (V{"a.exit", "b.create", "b.willEnter"}));
    EXPECT_EQ(w.scenes.currentSceneName(), "b");
    EXPECT_TRUE(w.scenes.isTransitioning());
    // 384 ms is 24 steps of 16, one step short of the 400 ms slide. No event may come before that
    // last step.
    w.run(384);
    EXPECT_TRUE(w.take().empty());
    EXPECT_TRUE(aView);  // still sliding out
    w.run(16);
    EXPECT_EQ(w.take(), (V{"b.enter", "a.destroy"}));
    EXPECT_FALSE(aView);  // discarded on the change
    EXPECT_FALSE(w.scenes.isTransitioning());
}

TEST(SceneManager, EventOrderAcrossAnOverlayShownAndHidden) {
    SceneWorld w;
    w.add("a");
    w.add("o");
    w.scenes.gotoScene("a");
    w.take();
    w.scenes.showOverlay("o");
    EXPECT_EQ(w.take(), (V{"o.create", "o.willEnter", "a.overlayBegan:o"}));
    EXPECT_TRUE(w.scenes.isOverlayShowing());
    EXPECT_EQ(w.scenes.overlayName(), "o");
    w.run(400);
    EXPECT_EQ(w.take(), (V{"o.enter"}));

    w.scenes.hideOverlay(OverlayHide::animated);
    EXPECT_EQ(w.take(), (V{"o.exit", "a.overlayEnded:o"}));
    EXPECT_FALSE(w.scenes.isOverlayShowing());
    w.run(400);
    EXPECT_EQ(w.take(), (V{"o.destroy"}));

    w.scenes.showOverlay("o");
    w.run(400);
    w.take();
    w.scenes.hideOverlay(OverlayHide::immediately);
    // No time passes between the call and this check: hiding immediately destroys the overlay
    // within the call, where the animated hide above holds back o.destroy until the slide is over.
    EXPECT_EQ(w.take(), (V{"o.exit", "a.overlayEnded:o", "o.destroy"}));
    w.scenes.hideOverlay(OverlayHide::animated);  // nothing showing: harmless
    EXPECT_TRUE(w.take().empty());
}

TEST(SceneManager, AChangeDuringAnOverlayHidesItFirst) {
    SceneWorld w;
    w.add("a");
    w.add("b");
    w.add("o");
    w.scenes.gotoScene("a");
    w.scenes.showOverlay("o");
    w.run(100);  // mid-slide: the slide completes before anything else happens
    w.take();
    w.scenes.gotoScene("b");
    // The whole list is produced by the one gotoScene call. The overlay still gets its o.enter, so
    // its events stay paired even when it is cut short, and it is destroyed before "a" hears its
    // own exit.
    EXPECT_EQ(w.take(), (V{"o.enter", "o.exit", "a.overlayEnded:o", "o.destroy", "a.exit", "b.create",
                           "b.willEnter", "b.enter", "a.destroy"}));
    EXPECT_FALSE(w.scenes.isOverlayShowing());
}

TEST(SceneManager, AnOverlaySlidesFromTheTopIn400MsAndIsModal) {
    SceneWorld w;
    w.add("a");
    w.add("o");
    w.scenes.gotoScene("a");
    auto& button = w.scenes.currentScene()->view().add<Rect>(100, 100);
    button.setPosition(160, 240);
    int presses = 0;
    // The comma expression counts the event and then returns true, so the listener reports the
    // touch as handled.
    button.setTouchListener([&](const TouchEvent&) { return ++presses, true; });
    TouchDispatcher touches(w.stage);

    w.scenes.showOverlay("o");
    // The overlay's view is the newest group of the overlay layer (the stage's second child).
    auto& layer = static_cast<Group&>(w.stage.child(1));
    auto& ov = static_cast<Group&>(layer.child(layer.numChildren() - 1));
    // The overlay starts one full content height (480) above its resting place at y = 0.
    EXPECT_DOUBLE_EQ(ov.y(), -480);
    // 208 ms is 13 steps of 16 and the 192 ms below are 12 more, together exactly 400. The first
    // check falls mid-slide, so it asks only for a position strictly between the two ends.
    w.run(208);
    EXPECT_GT(ov.y(), -480);
    EXPECT_LT(ov.y(), 0);
    w.run(192);
    EXPECT_EQ(ov.y(), 0);

    touches.dispatch(TouchPhase::began, {160, 240});
    touches.dispatch(TouchPhase::ended, {160, 240});
    EXPECT_EQ(presses, 0);  // the overlay keeps touches from the scene beneath
    w.scenes.hideOverlay(OverlayHide::immediately);
    // Only a began is sent here, so presses goes from 0 to 1. It also shows that the button's
    // listener survived the overlay and that nothing is left above it to take the touch.
    touches.dispatch(TouchPhase::began, {160, 240});
    EXPECT_EQ(presses, 1);
}

TEST(SceneManager, ARequestInsideAHandlerHappensAfterItReturns) {
    SceneWorld w;
    w.add("a");
    w.add("b");
    w.add("c");
    // b's create asks for c: b finishes its create and will-enter first, then leaves for c.
    w.hooks["b"] = [&](SceneWorld::Logged&, const std::string& what) {
        // The hook runs on every event of b, so without this test b would ask for c again at
        // willEnter, enter and exit.
        if (what == "create") {
            w.scenes.gotoScene("c");
            w.log.push_back("b.create-returns");
        }
    };
    w.add("b");
    w.scenes.gotoScene("a");
    w.take();

    // The engine holds requests while it dispatches input; a button's handler asks for b.
    w.scenes.hold();
    w.scenes.gotoScene("b");
    w.log.push_back("handler-returns");
    // Releasing the hold does not carry out the request by itself. It stays pending until
    // applyPending(), which is why "a" is still the current scene in the checks that follow.
    w.scenes.release();
    EXPECT_EQ(w.take(), (V{"handler-returns"}));
    EXPECT_EQ(w.scenes.currentSceneName(), "a");
    w.scenes.applyPending();
    // One applyPending() call works through both changes: b's own, and the one to c that b asked
    // for on the way. b gets its enter before its exit, and "a" is destroyed before b starts to
    // leave.
    EXPECT_EQ(w.take(), (V{"a.exit", "b.create", "b.create-returns", "b.willEnter", "b.enter", "a.destroy",
                           "b.exit", "c.create", "c.willEnter", "c.enter", "b.destroy"}));
    EXPECT_EQ(w.scenes.currentSceneName(), "c");
}

TEST(SceneManager, DiscardAllKeepsOrResetsModuleState) {
    struct Visits {
        int count = 0;
    };
    SceneWorld w;
    std::vector<int> seen;
    struct Counting : Scene {
        // The scene refers to state that the manager keeps for the module. A count stored in the
        // scene itself would start again from 0 with each new scene.
        Visits& v;
        std::vector<int>& seen;
        Counting(Visits& v, std::vector<int>& s) : v(v), seen(s) {}
        void create(const SceneParams&) override { seen.push_back(++v.count); }
    };
    w.scenes.registerSceneWithState<Visits>("counted",
                                            [&](Visits& v) { return std::make_unique<Counting>(v, seen); });
    w.add("other");
    // Going on to "other" destroys the counted scene, so the next visit has to create it again and
    // count once more.
    auto visit = [&] {
        w.scenes.gotoScene("counted");
        w.scenes.gotoScene("other");
    };
    visit();
    visit();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));  // the module's state outlives its scenes
    w.scenes.removeAll(ModuleState::keep);
    visit();
    EXPECT_EQ(seen.back(), 3);
    w.scenes.removeAll(ModuleState::reset);
    visit();
    EXPECT_EQ(seen.back(), 1);

    // Reset while the counted scene is current keeps the current scene's state.
    w.scenes.gotoScene("counted");
    w.scenes.removeAll(ModuleState::reset);
    w.scenes.gotoScene("other");
    w.scenes.gotoScene("counted");
    // The count went from 0 after the last reset to 1 in visit(), then 2 when "counted" was
    // entered again. The reset skipped it as the current scene, so this creation makes it 3; a
    // reset would have given 1.
    EXPECT_EQ(seen.back(), 3);
}

TEST(SceneManager, ResetAskedWhileAnOldSceneSlidesOutTakesEffectWhenItIsGone) {
    struct Visits {
        int count = 0;
    };
    SceneWorld w;
    int last = 0;
    struct Counting : Scene {
        Visits& v;
        int& last;
        Counting(Visits& v, int& l) : v(v), last(l) {}
        void create(const SceneParams&) override { last = ++v.count; }
    };
    w.scenes.registerSceneWithState<Visits>("counted",
                                            [&](Visits& v) { return std::make_unique<Counting>(v, last); });
    w.add("home");
    w.scenes.gotoScene("counted");
    // The back action: discard the others resetting them, go home sliding, discard all but home.
    w.scenes.removeAll(ModuleState::reset);
    w.scenes.gotoScene("home", SceneEffect::slideRight, 350);
    // "counted" is no longer current but is still sliding out and still refers to its Visits, so
    // the reset has to wait until the scene is destroyed, at the end of the 350 ms.
    w.scenes.removeAll(ModuleState::reset);
    w.run(350);
    w.scenes.gotoScene("counted");
    // The first visit left the count at 1. If the reset had been dropped because the scene was
    // still alive, this would be 2.
    EXPECT_EQ(last, 1);
}

TEST(SceneManager, CurrentSceneAgainOrAnUnknownNameChangesNothing) {
    SceneWorld w;
    w.add("a");
    w.scenes.gotoScene("a");
    w.take();
    w.scenes.gotoScene("a", SceneEffect::fade, 300);
    w.scenes.gotoScene("nowhere");
    EXPECT_TRUE(w.take().empty());
    EXPECT_EQ(w.scenes.currentSceneName(), "a");
    EXPECT_FALSE(w.scenes.isTransitioning());
}

namespace {
struct Pick {
    std::string name;
    double quantity = 1;  // what the scene assumes when it is reached with nothing
    std::string meal = "none";
};
// The route ties the scene's name to its parameter type, which lets the compiler check what a
// sender passes.
constexpr SceneRoute<Pick> kReader{"reader"};

// Whether a route of R takes parameters of type A: a sender with the wrong type does not compile.
template <class R, class A>
concept Sendable = requires(SceneManager& m, const R& route, A a) {
    m.gotoScene(route, SceneEffect::none, 0, a);
};
// These are checked when the test is compiled; a route that began to accept the wrong type would
// break the build, not a test run.
static_assert(Sendable<SceneRoute<Pick>, Pick>);
static_assert(!Sendable<SceneRoute<Pick>, std::string>);
static_assert(!Sendable<SceneRoute<Pick>, double>);
static_assert(!Sendable<SceneRoute<std::string>, Pick>);
}  // namespace

TEST(SceneManager, ParametersArriveTypedAtEachEventAndAbsentOnesAreTheTypesDefaults) {
    struct Reader : SceneWith<Pick> {
        std::vector<std::string>* out;
        explicit Reader(std::vector<std::string>* o) : out(o) {}
        void note(const char* event, const Pick& p) {
            out->push_back(std::string(event) + ":" + p.name + "/" + std::to_string(int(p.quantity)) + "/" +
                           p.meal);
        }
        void create(const Pick& p) override { note("create", p); }
        void willEnter(const Pick& p) override { note("willEnter", p); }
        void enter(const Pick& p) override { note("enter", p); }
    };
    SceneWorld w;
    w.add("other");
    std::vector<std::string> got;
    w.scenes.registerScene("reader", [&] { return std::make_unique<Reader>(&got); });
    w.scenes.gotoScene(kReader, SceneEffect::slideLeft, 400,
                       {.name = "Apple", .quantity = 150, .meal = "lunch"});
    w.run(400);
    EXPECT_EQ(got, (V{"create:Apple/150/lunch", "willEnter:Apple/150/lunch", "enter:Apple/150/lunch"}));

    // Reached by name with nothing, or (through the untyped path) with a value of another type.
    for (SceneParams p : {SceneParams(), SceneParams::of(std::string("lunch"))}) {
        got.clear();
        // Leaving first is necessary: asking for "reader" while it is current changes nothing and
        // would log no events.
        w.scenes.gotoScene("other");
        w.scenes.gotoScene("reader", SceneEffect::none, 0, p);
        // Both rounds give Pick's defaults: an empty name, quantity 1 and meal "none". The string
        // "lunch" is not a Pick, so it counts as no parameters and does not end up in any field.
        EXPECT_EQ(got, (V{"create:/1/none", "willEnter:/1/none", "enter:/1/none"}));
    }
}

TEST(SceneManager, StageObjectsOutliveScenesAndLieAboveOrBehindThem) {
    SceneWorld w;
    w.add("a");
    w.add("b");
    auto& bar = w.stage.add<Rect>(320, 50);
    // Inserting at index 0 moves the manager's own layers up by one, so this rectangle lies behind
    // the scenes, while bar, added last, lies above them.
    auto& behind = w.stage.insertAt<Rect>(0, 320, 480);
    w.scenes.gotoScene("a");
    w.scenes.gotoScene("b", SceneEffect::fromRight, 300);
    w.run(300);
    EXPECT_TRUE(bar.handle());
    EXPECT_EQ(w.stage.indexOf(bar), w.stage.numChildren() - 1);
    EXPECT_EQ(w.stage.indexOf(behind), 0u);
}
