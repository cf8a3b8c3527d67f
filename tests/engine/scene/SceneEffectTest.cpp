/*
 * Checks where each effect in the table puts the arriving and leaving scene views, and how a fade
 * shares its time between them. The tests ask SceneWorld for a change, step its virtual clock and
 * read the views directly. The old view's reference is taken before the change is asked, because
 * currentScene() already gives the new scene straight afterwards.
 */
#include <gtest/gtest.h>

#include "SceneWorld.h"

using namespace eng;

TEST(SceneEffect, WhereTheNewAndOldScenesStartAndEnd) {
    struct Case {
        SceneEffect effect;
        Point inStart;  // the new scene's view before the first tick
        Point outEnd;   // the old scene's view just before the change ends
        double inAlphaStart;
    };
    const double W = 320, H = 480;
    const Case cases[] = {
        {SceneEffect::slideLeft, {W, 0}, {-W, 0}, 1}, {SceneEffect::slideRight, {-W, 0}, {W, 0}, 1},
        {SceneEffect::slideUp, {0, H}, {0, -H}, 1},   {SceneEffect::slideDown, {0, -H}, {0, H}, 1},
        {SceneEffect::fromLeft, {-W, 0}, {0, 0}, 1},  {SceneEffect::fromRight, {W, 0}, {0, 0}, 1},
        {SceneEffect::fromTop, {0, -H}, {0, 0}, 1},   {SceneEffect::fromBottom, {0, H}, {0, 0}, 1},
        {SceneEffect::fade, {0, 0}, {0, 0}, 0},       {SceneEffect::crossFade, {0, 0}, {0, 0}, 0},
    };
    for (const auto& c : cases) {
        SceneWorld w;
        w.add("a");
        w.add("b");
        w.scenes.gotoScene("a");
        Group& a = w.scenes.currentScene()->view();
        w.scenes.gotoScene("b", c.effect, 400);
        Group& b = w.scenes.currentScene()->view();
        EXPECT_EQ(b.x(), c.inStart.x) << int(c.effect);
        EXPECT_EQ(b.y(), c.inStart.y) << int(c.effect);
        EXPECT_EQ(b.alpha(), c.inAlphaStart) << int(c.effect);
        // One millisecond short of the end the old scene still exists, so its view can be read.
        // The run(1) below ends the change and destroys that scene, after which a must not be
        // touched.
        w.clock.advance(399);
        w.anim.tick();
        EXPECT_NEAR(a.x(), c.outEnd.x, 1.0) << int(c.effect);
        EXPECT_NEAR(a.y(), c.outEnd.y, 1.5) << int(c.effect);
        w.run(1);
        EXPECT_EQ(b.x(), 0) << int(c.effect);
        EXPECT_EQ(b.y(), 0) << int(c.effect);
        EXPECT_EQ(b.alpha(), 1) << int(c.effect);
    }
}

TEST(SceneEffect, FadeHidesTheOldSceneBeforeTheNewOneAppears) {
    SceneWorld w;
    w.add("a");
    w.add("b");
    w.scenes.gotoScene("a");
    Group& a = w.scenes.currentScene()->view();
    w.scenes.gotoScene("b", SceneEffect::fade, 400);
    Group& b = w.scenes.currentScene()->view();
    w.clock.advance(200);
    w.anim.tick();
    EXPECT_EQ(a.alpha(), 0);
    EXPECT_EQ(b.alpha(), 0);
    w.clock.advance(100);
    w.anim.tick();
    // The new scene fades in during the second half, from 200 to 400 ms, so at 300 ms it is at
    // (300 - 200) / 200 = 0.5.
    EXPECT_DOUBLE_EQ(b.alpha(), 0.5);
}
