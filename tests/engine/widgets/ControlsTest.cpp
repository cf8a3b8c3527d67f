/*
 * Tests the small controls on a WidgetWorld: they are touched at computed points or moved on by
 * the virtual clock, and what their callbacks report is gathered and compared in order. The switch
 * and tab bar tests also change the control from code, which by default does not call the handler.
 * The spinner and alert tests go on using the stage after the widget is removed, to show that
 * nothing of it still acts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WidgetWorld.h"
#include "engine/display/Rect.h"
#include "engine/widgets/AlertDialog.h"
#include "engine/widgets/ProgressView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Spinner.h"
#include "engine/widgets/Stepper.h"
#include "engine/widgets/Switch.h"
#include "engine/widgets/TabBar.h"

using namespace eng;

TEST(Switch, CallsItsHandlerOnPressWithTheShownStateAndOnReleaseWithTheNewOne) {
    WidgetWorld w;
    std::vector<bool> seen;
    // The switch starts on. The press reports true, the state still shown; the release turns it
    // off and reports false.
    Switch& s = w.root.add<Switch>(w.env, true, [&](Switch& sw) { seen.push_back(sw.isOn()); });
    s.setPosition(100, 100);
    w.touch(TouchPhase::began, 100, 100);
    w.touch(TouchPhase::ended, 100, 100);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(s.isOn());
    s.setState(true);  // from code, without firing
    EXPECT_TRUE(s.isOn());
    EXPECT_EQ(seen.size(), 2u);
    s.setState(false, Notify::yes);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false}));
}

TEST(Stepper, StepsWithinItsLimitsAndReportsPressesAtALimit) {
    WidgetWorld w;
    std::vector<Stepper::Phase> phases;
    Stepper& s =
        w.root.add<Stepper>(w.env, 1, 3, 2, [&](Stepper&, Stepper::Phase p) { phases.push_back(p); });
    s.setPosition(160, 240);
    // A quarter of the width either side of the centre is the middle of each half, plus on the
    // right and minus on the left.
    const double plus = 160 + Stepper::kWidth / 4, minus = 160 - Stepper::kWidth / 4;
    w.tap(plus, 240);
    w.tap(plus, 240);
    EXPECT_EQ(s.value(), 3);
    w.tap(minus, 240);
    w.tap(minus, 240);
    w.tap(minus, 240);
    EXPECT_EQ(s.value(), 1);
    using P = Stepper::Phase;
    // From 2, within 1 to 3: up to 3, refused at 3, down to 2, down to 1, refused at 1. A refused
    // tap leaves the value alone but still reports its limit.
    EXPECT_EQ(phases, (std::vector<P>{P::increment, P::maxLimit, P::decrement, P::decrement, P::minLimit}));
}

TEST(Slider, ReportsItsValueWhileMovingWithinZeroToHundred) {
    WidgetWorld w;
    std::vector<double> values;
    Slider& s =
        w.root.add<Slider>(w.env, 200, 40, [&](Slider& sl, Slider::Phase) { values.push_back(sl.value()); });
    s.setPosition(160, 240);
    EXPECT_DOUBLE_EQ(s.value(), 40);
    w.touch(TouchPhase::began, 160, 240);  // the middle
    w.touch(TouchPhase::moved, 210, 240);
    w.touch(TouchPhase::moved, 400, 240);  // past the end
    w.touch(TouchPhase::ended, 400, 240);
    // The slider is 200 wide about x 160, so it runs from 60 to 260: 210 gives (210 - 60) / 200,
    // or 75, and 400 is held at 100. The second 100 comes from lifting the finger; the initial 40
    // is not reported.
    EXPECT_EQ(values, (std::vector<double>{50, 75, 100, 100}));
}

TEST(TabBar, SelectingFromCodeDoesNotFireAndAPressGoesToItsTab) {
    WidgetWorld w;
    std::vector<int> pressed;
    std::vector<TabButtonOptions> tabs;
    for (int i = 0; i < 5; ++i)
        tabs.push_back({"a.png", "a-down.png", 32, 32, [&pressed, i] { pressed.push_back(i); }});
    TabBar& bar = w.root.add<TabBar>(w.env, 320, tabs);
    bar.setPosition(0, 430);
    EXPECT_FALSE(bar.selected().has_value());
    bar.setSelected(1);
    EXPECT_EQ(bar.selected(), 1u);
    EXPECT_TRUE(pressed.empty());
    // Five tabs share 320 points, 64 each, so x 224 is the middle of the tab with index 3.
    w.tap(64 * 3 + 32, 455);
    EXPECT_EQ(pressed, (std::vector<int>{3}));
    EXPECT_EQ(bar.selected(), 3u);
}

TEST(ProgressAndSpinner, ProgressIsHeldWithinZeroToOneAndASpinnerTurnsOnlyWhileStarted) {
    WidgetWorld w;
    ProgressView& p = w.root.add<ProgressView>(200);
    p.setProgress(1.5);
    EXPECT_DOUBLE_EQ(p.progress(), 1);
    p.setProgress(-1);
    EXPECT_DOUBLE_EQ(p.progress(), 0);

    Spinner& s = w.root.add<Spinner>(w.env);
    s.start();
    w.run(Spinner::kStepMs * 3);
    const double turned = s.rotation();
    EXPECT_GT(turned, 0);
    s.stop();
    w.run(Spinner::kStepMs * 3);
    EXPECT_DOUBLE_EQ(s.rotation(), turned);
    s.start();
    Handle<Node> h = s.handle();
    s.removeSelf();
    w.run(Spinner::kStepMs * 3);  // a removed spinner's timer does nothing
    EXPECT_FALSE(h.alive());
}

TEST(AlertDialog, TellsTheChosenButtonOnceSwallowsTouchesAndRemovesItself) {
    WidgetWorld w;
    int beneath = 0;
    Rect& under = w.root.add<Rect>(320, 480);
    under.setPosition(160, 240);
    under.setTouchListener([&](const TouchEvent&) { return ++beneath, true; });
    std::vector<AlertResult> results;
    AlertDialog& a =
        showAlert(w.root, w.env,
                  {"Are you sure?", "This cannot be undone.", {"Cancel", "Yes"}, [&](const AlertResult& r) {
                       results.push_back(r);
                   }});
    Handle<Node> h = a.handle();
    // Buttons are numbered from 1, so 2 is "Yes". The point is read now because the dialog is gone
    // after the tap that chooses.
    const Point yes = a.buttonCentre(2);
    w.tap(10, 10);  // outside the card: swallowed by the dimmed screen
    EXPECT_EQ(beneath, 0);
    EXPECT_TRUE(results.empty());
    w.tap(yes.x, yes.y);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].action, AlertResult::Action::chosen);
    EXPECT_EQ(results[0].buttonNumber, 2);
    EXPECT_FALSE(h.alive());
    w.tap(yes.x, yes.y);
    EXPECT_EQ(results.size(), 1u);
    // One tap is two touch events, began and ended, and the listener counts both.
    EXPECT_EQ(beneath, 2);  // the screen beneath takes touches again

    AlertDialog& b =
        showAlert(w.root, w.env, {"Title", "", {"OK"}, [&](const AlertResult& r) { results.push_back(r); }});
    // No touch or run comes between the two calls, so the world collects no garbage and b can
    // still be used; the second call must add no result.
    b.dismiss();
    b.dismiss();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].action, AlertResult::Action::dismissed);
}
