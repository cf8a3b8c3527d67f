/*
 * Checks how a ScrollView moves under drags, momentum and scrollToPosition, and how far it may go.
 * contentY is 0 at the top and falls as the content moves up, down to minContentY, which is the
 * view's height less the content and its padding. The tests run the virtual clock after a gesture
 * so that momentum, bounces and timed scrolls can finish before the offset is read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WidgetWorld.h"
#include "engine/display/Rect.h"
#include "engine/widgets/ScrollView.h"

using namespace eng;

namespace {
// The view covers y 80 to 380 on the stage, so a drag has to start in that range to reach it.
ScrollViewOptions view(double scrollHeight = 0) {
    return ScrollViewOptions{.left = 0,
                             .top = 80,
                             .width = 320,
                             .height = 300,
                             .scrollHeight = scrollHeight,
                             .bottomPadding = 100};
}
}  // namespace

TEST(ScrollView, FollowsTheFingerAndRestsWithinItsLimits) {
    WidgetWorld w;
    ScrollView& sv = w.root.add<ScrollView>(w.env, view(1000));
    // total 1000 + 100 padding in a 300 high view: the lowest offset is -800
    EXPECT_DOUBLE_EQ(sv.minContentY(), -800);
    w.drag(160, 300, 160, 200, 10, 200);  // rested before lifting: no momentum
    w.run(1000);
    EXPECT_DOUBLE_EQ(sv.contentY(), -100);

    // From -100, 200 points down would leave the content at +100, past the top limit of 0.
    w.drag(160, 100, 160, 300, 10, 200);  // pulled past the top: bounces back to 0
    w.run(1000);
    EXPECT_DOUBLE_EQ(sv.contentY(), 0);

    // 250 points in 5 frames, with no rest before lifting, leave speed for momentum, so the offset
    // must end below the -250 of the drag alone.
    w.drag(160, 350, 160, 100, 5);  // a fast flick carries on, never past the bottom
    w.run(2000);
    EXPECT_LT(sv.contentY(), -250);
    EXPECT_GE(sv.contentY(), -800);
}

TEST(ScrollView, TellsALimitOncePerGestureWithTheDragDirection) {
    WidgetWorld w;
    ScrollView& sv = w.root.add<ScrollView>(w.env, view(1000));
    std::vector<ScrollEvent::Direction> limits;
    int began = 0, ended = 0;
    // The drags alone count as began and ended here: neither the bounce nor scrollToPosition adds
    // to them.
    sv.setListener([&](const ScrollEvent& e) {
        if (e.limitReached) limits.push_back(e.direction);
        if (e.phase == ScrollEvent::Phase::began) ++began;
        if (e.phase == ScrollEvent::Phase::ended) ++ended;
    });
    w.drag(160, 100, 160, 300, 20, 100);  // pull down at the top, many moves past the limit
    w.run(1000);
    ASSERT_EQ(limits.size(), 1u);
    EXPECT_EQ(limits[0], ScrollEvent::Direction::down);
    sv.scrollToPosition(-800, 0);
    w.run(50);
    w.drag(160, 300, 160, 100, 20, 100);  // push up at the bottom
    ASSERT_EQ(limits.size(), 2u);
    EXPECT_EQ(limits[1], ScrollEvent::Direction::up);
    EXPECT_EQ(began, 2);
    EXPECT_EQ(ended, 2);
}

TEST(ScrollView, ItsExtentGrowsWithItsContentSoTheLastItemCanBeReached) {
    WidgetWorld w;
    ScrollView& sv = w.root.add<ScrollView>(w.env, view(/*given*/ 200));
    for (int i = 0; i < 40; ++i) sv.insert<Rect>(300, 40).setPosition(160, 20 + 45.0 * i);
    // content bottom 40 * 45 - 5 = 1795, plus 100 padding, in a 300 high view
    EXPECT_DOUBLE_EQ(sv.minContentY(), 300 - 1895);
    // -5000 lies beyond the lowest offset, so the scroll is held at 300 - 1895 = -1595.
    sv.scrollToPosition(-5000, 300);
    w.run(400);
    EXPECT_DOUBLE_EQ(sv.contentY(), 300 - 1895);
}

TEST(ScrollView, ScrollToCompletesAlsoForNoDistanceAndALockedViewDoesNotMove) {
    WidgetWorld w;
    ScrollView& sv = w.root.add<ScrollView>(w.env, view(1000));
    int done = 0;
    // The view is already at 0, yet the callback has to come, or a caller waiting for it would
    // never go on.
    sv.scrollToPosition(0, 400, [&] { ++done; });
    w.run(500);
    EXPECT_EQ(done, 1);
    sv.scrollToPosition(-300, 400, [&] { ++done; });
    w.run(200);
    EXPECT_EQ(done, 1);
    w.run(300);
    EXPECT_EQ(done, 2);
    EXPECT_DOUBLE_EQ(sv.contentY(), -300);

    sv.setIsLocked(true);
    w.drag(160, 300, 160, 100, 10, 200);
    w.run(1000);
    EXPECT_DOUBLE_EQ(sv.contentY(), -300);
}

TEST(ScrollView, RemovedWhileRunningItsTransitionDoesNothingLater) {
    WidgetWorld w;
    ScrollView& sv = w.root.add<ScrollView>(w.env, view(1000));
    int done = 0;
    sv.scrollToPosition(-300, 400, [&] { ++done; });
    w.run(100);
    // Only 100 of the 400 ms have passed. The next run collects the view, and its callback must
    // not fire.
    sv.removeSelf();
    w.run(1000);
    EXPECT_EQ(done, 0);
}
