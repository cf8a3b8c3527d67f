/*
 * Checks the Rewards tab inside a running app: its figures and badges, the tips switch, the finger
 * hint, and the ways out to lists, charts, books and the report. Each scene test starts the app,
 * opens the tab, moves the harness clock on and then reads the node tree, the stored settings or
 * the recorded sounds. Timing matters throughout, because the tab fills in its completion figures
 * one second after opening. Rows further down the list have to be scrolled into place before they
 * are tapped, and node positions are read after that scroll.
 */
#include <sstream>
#include <tuple>

#include "app/ui/Patterns.h"

#include "RewardsFixture.h"
#include "app/achievements/InitAchievements.h"
#include "engine/native/KeyValueBox.h"
#include "engine/widgets/ProgressView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Switch.h"
#include "engine/widgets/TabBar.h"

namespace {

using fgtest::RewardsFixture;

class RewardsView : public RewardsFixture {
  protected:
    // Returns the first node of type T in walk order, or null. It searches just the current
    // scene's view, while images() and textsWith() search the whole stage.
    template <class T>
    T* find() {
        T* out = nullptr;
        walk(h().engine().scenes().currentScene()->view(), [&](const eng::Node& n) {
            // walk() can't be stopped early, so the later nodes are passed over once a match is
            // held. It hands out const nodes, and the cast lets tests operate the widget they
            // find.
            if (!out) out = dynamic_cast<T*>(const_cast<eng::Node*>(&n));
        });
        return out;
    }
    // Scrolls the tab's list to an offset at once.
    void scrollTo(double y) {
        // Offsets are negative further down the list: the tests use -250 for the books and the
        // switch and -560 for the buttons.
        eng::ScrollView* list = find<eng::ScrollView>();
        ASSERT_NE(list, nullptr);
        list->scrollToPosition(y, 0);
        h().wait(50);
    }
    // Returns what the harness reports for the script, which is empty when it ran without trouble.
    std::string drag(eng::Point from, eng::Point to) {
        std::ostringstream s;
        s << "drag " << from.x << ' ' << from.y << ' ' << to.x << ' ' << to.y << " 200\n";
        return h().run(s.str());
    }
    nlohmann::json allCompleted() {
        auto list = nlohmann::json::array();
        for (int n = 1; n <= 40; ++n) {
            // The records come from the app's own maker, so they have the form the tab expects and
            // differ only in the completed mark.
            auto r = fg::achievementRecord(n, app().translations, "en");
            r["isCompleted"] = true;
            list.push_back(r);
        }
        return list;
    }
};

TEST_F(RewardsView, AFreshBoxShowsNoBadgeAnEmptyBarAndTheFirstAchievementAfterOneSecond) {
    start();
    // Stops at half a second, before the completion step; the 600 ms wait further down then
    // carries the visit past one second.
    openRewards(500);
    EXPECT_EQ(app().chrome.titleText->text(), en("Rewards"));
    // Before the completion step: the plain heading and an empty bar.
    EXPECT_EQ(textStarting(en("Game completed")), en("Game completed"));
    // " (+" marks the line that names the next achievement and its gain, as in "Enter a breakfast
    // (+2 %)". No such line may exist yet.
    EXPECT_TRUE(textsWith(" (+").empty());
    h().wait(600);
    EXPECT_EQ(textStarting(en("Game completed")), en("Game completed") + "0 %");
    EXPECT_EQ(textsWith(" (+").size(), 1u);
    EXPECT_EQ(textsWith(" (+")[0]->text(), en("Enter a breakfast") + " (+2 %)");
    ASSERT_NE(find<eng::ProgressView>(), nullptr);
    EXPECT_DOUBLE_EQ(find<eng::ProgressView>()->progress(), 0);
    // Both pictures of a badge are in the tree at once and only one is shown, so finding the image
    // proves nothing without shown().
    for (int g = 1; g <= 5; ++g) {
        const std::string base = "assets/icons/rewards/badge" + std::to_string(g);
        ASSERT_EQ(images(base + "NC.png").size(), 1u);
        EXPECT_TRUE(shown(*images(base + "NC.png")[0])) << g;
        EXPECT_FALSE(shown(*images(base + ".png")[0])) << g;
    }
    // The space after "0/40" is part of the displayed text, and the comparison is exact.
    EXPECT_EQ(textStarting(en("Completed achievements")), en("Completed achievements") + "0/40 ");
    EXPECT_EQ(textStarting(en("Most recent one")), en("Most recent one"));
    EXPECT_EQ(textStarting(en("Number of foods registered")), en("Number of foods registered") + "0");
    EXPECT_EQ(textStarting(en("Number of pages unlocked")), en("Number of pages unlocked") + "50");
}

TEST_F(RewardsView, AllFortyCompletedFillTheBarShowEveryBadgeAndLeaveTheNextLineEmpty) {
    start({{"unlockedBadges", {true, true, true, true, true}}, {"nAchievements", 40}});
    // Set after start() because the records need the running app's translations, and before the
    // tab is opened because that visit has to find them.
    app().settingsBox.set("achievements", allCompleted());
    ASSERT_TRUE(app().settingsBox.save());
    openRewards();
    EXPECT_EQ(textStarting(en("Game completed")), en("Game completed") + "100 %");
    EXPECT_TRUE(textsWith(" (+").empty());
    EXPECT_DOUBLE_EQ(find<eng::ProgressView>()->progress(), 1);
    for (int g = 1; g <= 5; ++g) {
        const std::string base = "assets/icons/rewards/badge" + std::to_string(g);
        EXPECT_TRUE(shown(*images(base + ".png")[0])) << g;
        EXPECT_FALSE(shown(*images(base + "NC.png")[0])) << g;
    }
    EXPECT_EQ(textStarting(en("Completed achievements")), en("Completed achievements") + "40/40 ");
}

TEST_F(RewardsView, TheTipsSwitchStartsOnWhenTheKeyIsMissingAndItsChoiceIsStoredAtOnce) {
    start({{"tipsEnabled", nullptr}});
    openRewards();
    // If the key is still missing this compares null with true and fails, instead of following a
    // null pointer.
    EXPECT_EQ(app().settingsBox.find("tipsEnabled") ? *app().settingsBox.find("tipsEnabled") : nullptr, true);
    // The fallback is the opposite of the expected value, here and in the check after the tap, so
    // a key that was never written can't pass. Opening the box anew reads the file and not the
    // app's memory.
    EXPECT_EQ(eng::KeyValueBox::open(dir_, "settings").getBool("tipsEnabled", false), true);  // saved
    EXPECT_FALSE(textsWith(en("1 tip per period")).empty());
    scrollTo(-250);
    eng::Switch* sw = find<eng::Switch>();
    ASSERT_NE(sw, nullptr);
    EXPECT_TRUE(sw->isOn());
    const size_t sounds = audio().played.size();
    const eng::Point c = sw->contentBounds().centre();
    h().tap(c.x, c.y);
    h().wait(100);
    EXPECT_FALSE(sw->isOn());
    EXPECT_EQ(eng::KeyValueBox::open(dir_, "settings").getBool("tipsEnabled", true), false);
    // The six spaces in front belong to the label.
    EXPECT_FALSE(textsWith("      " + en("Tips off")).empty());
    EXPECT_EQ(audio().played.size(), sounds + 2);  // on the press and again on the release
    // The next visit shows the stored state.
    app().gotoScene("homeView");
    h().wait(800);
    openRewards();
    EXPECT_FALSE(find<eng::Switch>()->isOn());
    EXPECT_FALSE(textsWith("      " + en("Tips off")).empty());
}

TEST_F(RewardsView, LeavingWithinTheFirstSecondSkipsTheCompletionStep) {
    start();
    // Leaves 700 ms before the completion step is due. The taps and the long wait below carry the
    // clock well beyond that moment, so a step that still ran would have had its chance.
    openRewards(300);
    app().gotoScene("homeView");
    // Taps land on the title bar and the tab's rows while it slides out.
    for (int i = 0; i < 6; ++i) {
        // The taps move from x = 60 to x = 260 along the top while both screens are moving.
        h().tap(60 + 40 * i, 30);
        h().wait(40);
    }
    h().wait(1500);
    EXPECT_EQ(h().scene(), "homeView");
    EXPECT_TRUE(textsWith(" (+").empty());
    // The tab's heading has left the stage together with its scene.
    EXPECT_EQ(textStarting(en("Game completed")), "<none>");
}

TEST(RewardsButtons, TheListAndChartButtonsTestOnlyTheReleasesXWithinSeventyPoints) {
    // The release box of the "_Achievements" and "Your progress" buttons, centred at (85, 300).
    const fg::ReleaseBox& box = fg::boxes::plusMinus70;
    for (auto [x, y, opens] : {std::tuple{85.0 - 70, 300.0, true},
                               {85.0 + 70, 300.0, true},
                               {85.0 - 71, 300.0, false},
                               {85.0 + 71, 300.0, false},
                               {85.0 + 30, 300.0 - 250, true},
                               {85.0 - 69, 900.0, true}})
        EXPECT_EQ(box.contains(x, y, 85, 300), opens) << x << " " << y;
    // The report button: from X / 3 to 5X / 3 of its centre's x, y not tested.
    const fg::ReleaseBox& report = fg::boxes::tileX;
    // For a centre at 265 the limits are about 88.3 and 441.7, again with both ends included.
    EXPECT_TRUE(report.contains(265.0 / 3, 0, 265, 300));
    EXPECT_TRUE(report.contains(265.0 * 5 / 3, 1000, 265, 300));
    EXPECT_FALSE(report.contains(265.0 / 3 - 1, 300, 265, 300));
}

TEST_F(RewardsView, ATapOpensTheListWithItsSoundAndADragFromTheButtonScrollsInstead) {
    start();
    openRewards();
    scrollTo(-560);
    // Two buttons share this picture, so they are told apart by their order in the tree.
    const auto buttons = images("assets/blankBtnVerde.png");
    ASSERT_EQ(buttons.size(), 2u);
    const eng::Point c = buttons[0]->contentBounds().centre();  // "_Achievements"
    // A drag that starts on the button moves the list and opens nothing.
    eng::ScrollView* list = find<eng::ScrollView>();
    const double before = list->contentY();
    // The finger is released only 10 points to the side, which the release box alone would accept
    // since it ignores y. The overlay stays shut because the movement counted as scrolling.
    EXPECT_EQ(drag(c, {c.x + 10, c.y + 120}), "");
    h().wait(900);
    EXPECT_FALSE(app().engine.scenes().isOverlayShowing());
    EXPECT_NE(list->contentY(), before);
    scrollTo(-560);
    // The drag moved the list, so the centre is measured again after scrolling back.
    const eng::Point again = images("assets/blankBtnVerde.png")[0]->contentBounds().centre();
    const size_t sounds = audio().played.size();
    // 60 points off the centre is still within the 70 that the button accepts.
    h().tap(again.x + 60, again.y);
    h().wait(600);
    ASSERT_TRUE(app().engine.scenes().isOverlayShowing());
    EXPECT_EQ(app().engine.scenes().overlayName(), "showAchievements");
    EXPECT_EQ(audio().played.size(), sounds + 1);
}

TEST_F(RewardsView, TheFingerHintRunsOnceAndSetsItsFlagWhenItArrives) {
    // Overrides the fixture's default, which marks the hint as seen.
    start({{"dedoRewards", false}});
    openRewards(500);
    ASSERT_EQ(images("assets/dedoScroll.png").size(), 1u);
    const eng::Image& finger = *images("assets/dedoScroll.png")[0];
    EXPECT_TRUE(shown(finger));
    EXPECT_EQ(textsWith(en("Unlock badges helper")).size(), 1u);
    // Half a second in, the flag is still unset. It is set only when the glide ends, which the
    // read from disk after 2.7 more seconds confirms.
    EXPECT_FALSE(app().settings.flag("dedoRewards"));
    h().wait(2700);  // the finger has glided up
    EXPECT_TRUE(eng::KeyValueBox::open(dir_, "settings").getBool("dedoRewards", false));
    h().wait(1100);
    // On this visit the finger stays in the tree and is merely transparent. On the next visit it
    // isn't created at all, so the last check looks for no image.
    EXPECT_DOUBLE_EQ(images("assets/dedoScroll.png")[0]->alpha(), 0);
    app().gotoScene("homeView");
    h().wait(800);
    openRewards();
    EXPECT_TRUE(images("assets/dedoScroll.png").empty());
}

TEST_F(RewardsView, AnOverlayHidesTheTabBarAndTheTitleAndClosingItBringsThemBack) {
    start();
    openRewards();
    // Measured rather than written as a number. Both overlays must return the title to this
    // height, and the second one starts from what closing the first left behind.
    const double tagY = app().chrome.tag->y();
    for (const char* overlay : {"grafico", "showAchievements"}) {
        app().engine.scenes().showOverlay(overlay);
        h().wait(600);
        EXPECT_FALSE(app().chrome.tabBar->isVisible()) << overlay;
        EXPECT_DOUBLE_EQ(app().chrome.tag->y(), tagY - 100);
        app().engine.scenes().hideOverlay();
        h().wait(800);
        EXPECT_TRUE(app().chrome.tabBar->isVisible()) << overlay;
        EXPECT_DOUBLE_EQ(app().chrome.tag->y(), tagY);
    }
}

TEST_F(RewardsView, BooksAndTheReportOpenTheirScreensOnceTheAppHasThem) {
    start();
    openRewards();
    scrollTo(-250);
    const auto food = images("assets/icons/rewards/bookFoodP.png");
    const auto exercise = images("assets/icons/rewards/bookExerciseP.png");
    ASSERT_EQ(food.size(), 1u);
    const eng::Point f = food[0]->contentBounds().centre(), e = exercise[0]->contentBounds().centre();
    const bool notebookBuilt = app().engine.scenes().isRegistered("notebook");
    if (!notebookBuilt) {
        h().tap(f.x, f.y);
        h().wait(800);
        EXPECT_EQ(h().scene(), "rewardsView") << "no notebook yet: the book stays shut";
        standIn("notebook");
    }
    h().tap(f.x, f.y);
    h().wait(800);
    EXPECT_EQ(h().scene(), "notebook");
    app().gotoScene("rewardsView");
    h().wait(1300);
    // The tap below reuses the centre measured on the first visit, so the list has to be at the
    // same offset again.
    scrollTo(-250);
    h().tap(e.x, e.y);
    h().wait(800);
    EXPECT_EQ(h().scene(), "notebook");
    if (!notebookBuilt) EXPECT_EQ(seen_, (std::vector<std::string>{"notebook:food", "notebook:exercise"}));

    app().gotoScene("rewardsView");
    h().wait(1300);
    scrollTo(-560);
    const auto report = images("assets/blankGreenBtn.png");
    ASSERT_EQ(report.size(), 1u);
    const eng::Point r = report[0]->contentBounds().centre();
    if (!app().engine.scenes().isRegistered("overlaySendReport")) {
        h().tap(r.x, r.y);
        h().wait(600);
        EXPECT_FALSE(app().engine.scenes().isOverlayShowing());
        standIn("overlaySendReport");
    }
    h().tap(r.x, r.y);
    h().wait(600);
    EXPECT_TRUE(app().engine.scenes().isOverlayShowing());
    EXPECT_EQ(app().engine.scenes().overlayName(), "overlaySendReport");
}

}  // namespace
