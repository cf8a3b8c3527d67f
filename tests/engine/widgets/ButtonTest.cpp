/*
 * Drives buttons, and the press behaviour on plain nodes, with synthetic touches on a headless
 * stage and counts the callbacks that come back. The Button tests cover where the finger lifts,
 * being disabled, removal from the button's own handler and losing the finger to a scroll view.
 * The Press tests attach the behaviour to a Rect and also record the pressed look it is told to
 * show. WidgetWorld collects removed nodes after each touch, so a reference to a removed widget
 * must not be used after that.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "WidgetWorld.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Press.h"
#include "engine/widgets/ScrollView.h"

using namespace eng;

namespace {
struct Counts {
    int press = 0, release = 0;
};
// The handlers keep a reference to c, so the Counts must live for as long as the button can be
// touched.
ButtonOptions plain(Counts& c) {
    ButtonOptions o;
    o.label = "OK";
    o.width = 100;
    o.height = 40;
    o.onPress = [&c](Button&) { ++c.press; };
    o.onRelease = [&c](Button&) { ++c.release; };
    return o;
}
}  // namespace

TEST(Button, ReleasesOnlyWhenTheFingerLiftsInsideIt) {
    struct Case {
        const char* name;
        double liftX, liftY;
        int releases;
    };
    // The button is 100 by 40 about (160, 240), so x 170 is inside it and x 300 is well outside.
    // The press counts in both cases; only the release depends on where the finger lifts.
    const Case cases[] = {{"lifted inside", 170, 245, 1}, {"slid off and lifted outside", 300, 245, 0}};
    for (const auto& c : cases) {
        WidgetWorld w;
        Counts n;
        Button& b = w.root.add<Button>(w.env, plain(n));
        b.setPosition(160, 240);
        w.touch(TouchPhase::began, 160, 240);
        EXPECT_TRUE(b.isPressed()) << c.name;
        w.touch(TouchPhase::moved, c.liftX, c.liftY);
        w.touch(TouchPhase::ended, c.liftX, c.liftY);
        EXPECT_EQ(n.press, 1) << c.name;
        EXPECT_EQ(n.release, c.releases) << c.name;
        EXPECT_FALSE(b.isPressed()) << c.name;
    }
}

TEST(Button, DisabledTakesNoTouchAndAHandlerMayRemoveItsButton) {
    WidgetWorld w;
    Counts n;
    Button& b = w.root.add<Button>(w.env, plain(n));
    b.setPosition(160, 240);
    b.setEnabled(false);
    w.tap(160, 240);
    EXPECT_EQ(n.press + n.release, 0);

    b.setEnabled(true);
    // The handle can still be asked about the node after it is gone, when the reference b is no
    // longer valid.
    Handle<Node> h = b.handle();
    b.setOnRelease([&n](Button& self) {
        ++n.release;
        self.removeSelf();
    });
    w.tap(160, 240);
    EXPECT_EQ(n.release, 1);
    EXPECT_FALSE(h.alive());
    w.tap(160, 240);  // nothing left to press
    EXPECT_EQ(n.release, 1);
}

TEST(Button, DraggingAButtonInsideAScrollViewScrollsAndDoesNotRelease) {
    WidgetWorld w;
    Counts n;
    ScrollView& sv = w.root.add<ScrollView>(
        w.env, ScrollViewOptions{.left = 0, .top = 0, .width = 320, .height = 200, .scrollHeight = 1000});
    Button& b = sv.insert<Button>(w.env, plain(n));
    b.setPosition(160, 100);
    // Eight steps of 10 points pull the content up by 80. The button moves along and is still
    // under the finger at y 20 when it lifts, so the missing release comes from the scroll view
    // taking over, not from lifting outside.
    w.drag(160, 100, 160, 20, 8, 200);
    EXPECT_EQ(n.press, 1);
    EXPECT_EQ(n.release, 0);
    EXPECT_FALSE(b.isPressed());
    EXPECT_NEAR(sv.contentY(), -80, 1e-9);
}

// The behaviour the Button shares with the app's icon buttons, on a plain rectangle whose release
// box (x within 20 of its centre) is narrower than its 100-point width.
TEST(Press, AnyNodePressesShowsAndReleasesByItsOwnBox) {
    struct Step {
        TouchPhase phase;
        double x;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<bool> shown;
        std::vector<bool> lifts;
    };
    // In these cases shown gets one entry for each touch event, not for each change: 195 is 35
    // from the centre, beyond the 20 allowed, so both the move and the end report false. A cancel
    // still calls onLift, with false.
    const Case cases[] = {
        {"a tap", {{TouchPhase::began, 160}, {TouchPhase::ended, 160}}, {true, false}, {true}},
        {"lifted outside the box but on the rectangle",
         {{TouchPhase::began, 160}, {TouchPhase::moved, 195}, {TouchPhase::ended, 195}},
         {true, false, false},
         {false}},
        {"out of the box and back",
         {{TouchPhase::began, 160},
          {TouchPhase::moved, 195},
          {TouchPhase::moved, 165},
          {TouchPhase::ended, 165}},
         {true, false, true, false},
         {true}},
        {"cancelled", {{TouchPhase::began, 160}, {TouchPhase::cancelled, 160}}, {true, false}, {false}},
    };
    for (const Case& c : cases) {
        WidgetWorld w;
        Rect& r = w.root.add<Rect>(100, 40, Color::white());
        r.setPosition(160, 240);
        std::vector<bool> shown, lifts;
        int presses = 0;
        attachPress(r, w.env,
                    {.inside = [](double x, double) { return std::abs(x - 160) <= 20; },
                     .show = [&](bool on) { shown.push_back(on); },
                     .onPress = [&] { ++presses; },
                     .onLift = [&](bool released) { lifts.push_back(released); }});
        for (const Step& s : c.steps) w.touch(s.phase, s.x, 240);
        EXPECT_EQ(presses, 1) << c.name;
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(lifts, c.lifts) << c.name;
    }
}

TEST(Press, ADragInsideAScrollViewScrollsAndEndsThePressWithoutALift) {
    WidgetWorld w;
    ScrollView& sv = w.root.add<ScrollView>(
        w.env, ScrollViewOptions{.left = 0, .top = 0, .width = 320, .height = 200, .scrollHeight = 1000});
    Rect& r = sv.insert<Rect>(90, 90, Color::white());
    r.setPosition(160, 100);
    std::vector<bool> shown;
    // Counts onLift whatever its argument: a press taken over by the scroll view must not call it
    // at all, unlike a cancelled touch.
    int lifts = 0;
    attachPress(r, w.env,
                {.inside = [](double, double) { return true; },
                 .show = [&](bool on) { shown.push_back(on); },
                 .onLift = [&](bool) { ++lifts; }});
    w.drag(160, 100, 160, 20, 8, 200);
    // Pressed, still pressed after the first 10 points (within the slop), then handed on.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(lifts, 0);
    EXPECT_NEAR(sv.contentY(), -80, 1e-9);
}
