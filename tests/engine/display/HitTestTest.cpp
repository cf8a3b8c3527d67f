/*
 * Sends touches at chosen points into a small tree of a root, a group and two stacked rectangles,
 * and compares the order in which listeners were called. The dispatcher asks the nodes under the
 * finger from front to back, then their group, and stops at the first listener that returns true.
 * Focus set during a touch overrides that search until the touch ends or the focused node is
 * removed. Taps are a second round of calls that follows a release close to where the touch began.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/DisplayContext.h"
#include "engine/display/Group.h"
#include "engine/display/HitTest.h"
#include "engine/display/Rect.h"
#include "engine/display/TouchDispatcher.h"

using namespace eng;

namespace {

// Two overlapping rectangles in a group; `front` over `back`, both 100 x 100 around (160, 240).
struct Scene {
    // Declared before the root, which takes its address: members are built in this order and
    // destroyed in reverse, so the context outlives the tree.
    DisplayContext ctx;
    Group root{&ctx};
    Group& group = root.add<Group>();
    Rect& back = group.add<Rect>(100, 100);
    // Added after the back one, which puts it on top and first in line for a touch.
    Rect& front = group.add<Rect>(100, 100);
    std::vector<std::string> log;

    Scene() {
        // With the same centre both cover x 110 to 210 and y 190 to 290, so a point in one is in
        // the other.
        back.setPosition(160, 240);
        front.setPosition(160, 240);
    }
    void listen(Node& n, const std::string& name, bool handled) {
        // The name and answer are copied because the listener outlives this call. The scene is
        // held by pointer and must stay where it is.
        n.setTouchListener([this, name, handled](const TouchEvent& e) {
            const char* phase[] = {"began", "moved", "ended", "cancelled"};
            // The phase is used as an index, so the names must stand in the order of the enum's
            // values.
            log.push_back(name + ":" + phase[int(e.phase)]);
            return handled;
        });
    }
};

}  // namespace

TEST(HitTest, WhoTakesATouchByVisibilityAlphaAndHitTestable) {
    struct Case {
        const char* name;
        bool visible;
        double alpha;
        bool hitTestable;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"shown front takes it", true, 1, false, {"front:began"}},
        {"alpha 0.01 still takes it", true, 0.01, false, {"front:began"}},
        {"alpha 0 passes it beneath", true, 0, false, {"back:began"}},
        {"hidden passes it beneath", false, 1, false, {"back:began"}},
        {"hidden but hit-testable takes it", false, 1, true, {"front:began"}},
        {"alpha 0 but hit-testable takes it", true, 0, true, {"front:began"}},
    };
    for (const auto& c : cases) {
        // A new scene for each case keeps the log and the front's settings from carrying over.
        Scene s;
        s.front.setVisible(c.visible);
        s.front.setAlpha(c.alpha);
        s.front.setHitTestable(c.hitTestable);
        s.listen(s.front, "front", true);
        s.listen(s.back, "back", true);
        TouchDispatcher d(s.root);
        // The point lies in both rectangles and both listeners return true, so exactly one entry
        // shows who was asked first.
        d.dispatch(TouchPhase::began, {170, 250});
        EXPECT_EQ(s.log, c.expected) << c.name;
    }
}

TEST(HitTest, AListenerReturningFalsePassesTheTouchOnFrontToBackThenToTheGroup) {
    Scene s;
    s.listen(s.front, "front", false);
    s.listen(s.back, "back", false);
    s.listen(s.group, "group", true);
    TouchDispatcher d(s.root);
    d.dispatch(TouchPhase::began, {200, 200});
    EXPECT_EQ(s.log, (std::vector<std::string>{"front:began", "back:began", "group:began"}));
    s.log.clear();
    d.dispatch(TouchPhase::began, {0, 0});  // outside everything
    EXPECT_TRUE(s.log.empty());
}

TEST(HitTest, AHiddenGroupHidesItsChildrenAndRotationIsRespected) {
    Scene s;
    s.group.setVisible(false);
    // Not even the root is listed: with the group hidden, nothing under it counts as hit.
    EXPECT_TRUE(hitTest(s.root, {160, 240}, nullptr).empty());
    s.group.setVisible(true);

    Scene t;
    t.back.removeSelf();
    t.front.setSize(200, 20);
    // Turned about its centre it covers x 150 to 170 and y 140 to 340. So (160, 330) hits only
    // because of the turn, and (250, 240), which the unturned shape would cover, misses.
    t.front.setRotation(90);                                     // now 20 wide and 200 high
    EXPECT_EQ(hitTest(t.root, {160, 330}, nullptr).size(), 3u);  // front, its group, the root
    EXPECT_TRUE(hitTest(t.root, {250, 240}, nullptr).empty());
    t.front.setXScale(0);  // squashed to nothing: no area
    EXPECT_TRUE(hitTest(t.root, {160, 240}, nullptr).empty());
}

TEST(HitTest, FocusGetsTheRestOfTheTouchWherevereTheFingerGoes) {
    Scene s;
    TouchDispatcher d(s.root);
    // The front declines, otherwise the back would never hear the start and could not take the
    // focus.
    s.listen(s.front, "front", false);
    s.back.setTouchListener([&](const TouchEvent& e) {
        // Logs the start position, which must stay 170 while the finger itself is at 600.
        s.log.push_back("back:" + std::to_string(int(e.phase)) + "@" + std::to_string(int(e.xStart)));
        if (e.phase == TouchPhase::began) d.setFocus(e.target);
        return true;
    });
    d.dispatch(TouchPhase::began, {170, 250});
    d.dispatch(TouchPhase::moved, {600, 900});  // far outside both
    d.dispatch(TouchPhase::ended, {600, 900});
    EXPECT_EQ(s.log, (std::vector<std::string>{"front:began", "back:0@170", "back:1@170", "back:2@170"}));
    EXPECT_FALSE(d.focus());  // the touch is over

    // Without focus a move outside reaches nobody; a move back over the front reaches it.
    s.log.clear();
    // Leaves the front as the only listener, so the log shows its calls alone.
    s.back.setTouchListener(nullptr);
    d.dispatch(TouchPhase::began, {170, 250});
    d.dispatch(TouchPhase::moved, {600, 900});
    d.dispatch(TouchPhase::moved, {180, 250});
    EXPECT_EQ(s.log, (std::vector<std::string>{"front:began", "front:moved"}));
}

TEST(HitTest, FocusOnARemovedObjectFallsBackToHitTesting) {
    Scene s;
    TouchDispatcher d(s.root);
    s.front.setTouchListener([&](const TouchEvent& e) {
        d.setFocus(e.target);
        // The focus is set again just before the removal, so the dispatcher is left focused on a
        // node that is no longer in the tree.
        if (e.phase == TouchPhase::moved) e.target->removeSelf();
        return true;
    });
    s.listen(s.back, "back", true);
    d.dispatch(TouchPhase::began, {170, 250});
    d.dispatch(TouchPhase::moved, {170, 250});  // front removes itself
    d.dispatch(TouchPhase::ended, {170, 250});
    // The front took the first two events without logging, so the back hears only the release.
    EXPECT_EQ(s.log, (std::vector<std::string>{"back:ended"}));
    s.ctx.collectGarbage();
}

TEST(HitTest, TapsComeOnReleaseNearTheStartAndPassOnWhenDeclined) {
    struct Case {
        const char* name;
        Point end;
        bool frontHandles;
        std::vector<std::string> expected;
    };
    // The limit lies between 10 and 11 points from the start. At x 181 the finger is still inside
    // both rectangles, so it is the distance that rules out the tap.
    const Case cases[] = {
        {"release on the spot taps the front", {170, 250}, true, {"front"}},
        {"release 10 points away still taps", {180, 250}, true, {"front"}},
        {"a drag is not a tap", {181, 250}, true, {}},
        {"declined tap goes beneath", {170, 250}, false, {"front", "back"}},
    };
    for (const auto& c : cases) {
        Scene s;
        // The case's answer is copied into the listener; the scene is used by reference and lives
        // until the end of the round.
        s.front.setTapListener([&, h = c.frontHandles](const TapEvent&) {
            s.log.push_back("front");
            return h;
        });
        s.back.setTapListener([&](const TapEvent&) {
            s.log.push_back("back");
            return true;
        });
        TouchDispatcher d(s.root);
        d.dispatch(TouchPhase::began, {170, 250});
        d.dispatch(TouchPhase::ended, c.end);
        EXPECT_EQ(s.log, c.expected) << c.name;
    }
}

// A modal (front) that its own touch closes on release still takes the tap of that release:
// what lies beneath it never hears a tap that was meant for the modal.
TEST(HitTest, ATapGoesToWhatLayUnderTheFingerAsItLiftedEvenWhenTheTouchRemovedIt) {
    Scene s;
    s.front.setTouchListener([&](const TouchEvent& e) {
        // The touch listener runs before the tap is handed out, so the front has already left the
        // tree by then.
        if (e.phase == TouchPhase::ended) s.front.removeSelf();
        return true;
    });
    s.front.setTapListener([&](const TapEvent&) {
        s.log.push_back("front");
        return true;
    });
    s.back.setTapListener([&](const TapEvent&) {
        s.log.push_back("back");
        return true;
    });
    TouchDispatcher d(s.root);
    d.dispatch(TouchPhase::began, {170, 250});
    d.dispatch(TouchPhase::ended, {170, 250});
    // Neither listener ran: the tap was meant for the front, which was gone, and it did not fall
    // through to the back.
    EXPECT_TRUE(s.log.empty());
    // With the modal gone, the next tap reaches what was beneath it.
    d.dispatch(TouchPhase::began, {170, 250});
    d.dispatch(TouchPhase::ended, {170, 250});
    EXPECT_EQ(s.log, std::vector<std::string>{"back"});
}
