#include <gtest/gtest.h>

#include "WidgetWorld.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

using namespace eng;

namespace {
struct Counts {
    int press = 0, release = 0;
};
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
    ScrollView& sv = w.root.add<ScrollView>(w.env, ScrollViewOptions{.left = 0, .top = 0, .width = 320, .height = 200,
                                                                      .scrollHeight = 1000});
    Button& b = sv.insert<Button>(w.env, plain(n));
    b.setPosition(160, 100);
    w.drag(160, 100, 160, 20, 8, 200);
    EXPECT_EQ(n.press, 1);
    EXPECT_EQ(n.release, 0);
    EXPECT_FALSE(b.isPressed());
    EXPECT_NEAR(sv.contentY(), -80, 1e-9);
}
