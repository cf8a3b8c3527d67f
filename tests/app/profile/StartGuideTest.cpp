#include "ProfileFixture.h"
#include "app/profile/StartGuide.h"

namespace {
constexpr const char* kImagePaths[] = {"assets/chapaFGlove.png", "assets/chapaFGcalc.png",
                                       "assets/chapaFGtrofeo.png"};
constexpr const char* kFinger = "assets/dedoScroll.png";
}  // namespace

class Guide : public fgtest::ProfileFixture {
  protected:
    double scaleOf(int image) {
        auto found = images(kImagePaths[image]);
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? -1 : found[0]->xScale();
    }
    // A slow drag on the page (no momentum to speak of), then time for the pops to settle.
    void dragPage(double fromY, double toY) {
        run("drag 160 " + std::to_string(fromY) + " 160 " + std::to_string(toY) + " 1200\n");
        h().wait(600);
    }
};

TEST_F(Guide, AFreshStartOpensTheGuideWithoutTheChromeAndTheGuideComesBackUntilAgreed) {
    start();
    EXPECT_EQ(h().scene(), "startGuide");
    EXPECT_FALSE(app().chrome.tabBar->isVisible());
    EXPECT_FALSE(app().sceneState.backButton->isVisible());
    EXPECT_FALSE(app().chrome.tag->isVisible());
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(scaleOf(i), fg::StartGuide::kHiddenScale);
    h().wait(600);
    EXPECT_TRUE(h().showsText(app().tr("Start guide welcome")));
    start();  // left without agreeing
    EXPECT_EQ(h().scene(), "startGuide");
    EXPECT_FALSE(app().settings.flag("disclaimer"));
}

TEST_F(Guide, ImageOnePopsTwentyPointsDownShrinksAtTheTopAndPopsAgain) {
    start();
    h().wait(600);
    dragPage(300, 280);
    ASSERT_LE(page()->contentY(), fg::StartGuide::kPopThresholds[0]);
    ASSERT_GT(page()->contentY(), fg::StartGuide::kPopThresholds[1]);
    EXPECT_DOUBLE_EQ(scaleOf(0), 1.0);
    EXPECT_DOUBLE_EQ(scaleOf(1), fg::StartGuide::kHiddenScale);

    dragPage(280, 330);  // back to the top
    EXPECT_GT(page()->contentY(), fg::StartGuide::kPopThresholds[0]);
    EXPECT_DOUBLE_EQ(scaleOf(0), fg::StartGuide::kHiddenScale);

    dragPage(300, 280);
    EXPECT_DOUBLE_EQ(scaleOf(0), 1.0);
}

TEST_F(Guide, EachImagePopsOnlyOnceItsThresholdIsPassedByTheFinger) {
    start();
    h().wait(600);
    // The pictures follow the finger's moves only (not the glide after a flick): each long drag
    // is followed by a short, slow one that reads the offset where the page came to rest.
    std::vector<double> offsets;
    for (int i = 0; i < 4; ++i) {
        dragPage(390, 190);
        h().wait(1000);
        dragPage(300, 296);
        const double y = page()->contentY();
        for (int k = 0; k < 3; ++k) {
            const bool passed = y <= fg::StartGuide::kPopThresholds[static_cast<size_t>(k)];
            EXPECT_DOUBLE_EQ(scaleOf(k), passed ? 1.0 : fg::StartGuide::kHiddenScale)
                << "image " << k << " at " << y;
        }
        offsets.push_back(y);
    }
    EXPECT_LE(offsets.back(), fg::StartGuide::kPopThresholds[2]);  // the walk reached all three
}

TEST_F(Guide, TheScrollHintRepeatsUntilThePageIsMovedAndStopsAfterItsCurrentRun) {
    start();
    auto finger = [&]() -> const eng::Image* {
        auto f = images(kFinger);
        return f.empty() ? nullptr : f[0];
    };
    ASSERT_NE(finger(), nullptr);
    const double startY = finger()->y();
    h().wait(4000 + 500 + 100);  // one whole run: rise, fade, and the next begins
    ASSERT_NE(finger(), nullptr);
    EXPECT_LT(startY - finger()->y(), 50);  // a new run, near the bottom again
    EXPECT_DOUBLE_EQ(finger()->alpha(), 1.0);
    h().wait(4500 * 2);
    ASSERT_NE(finger(), nullptr);  // still repeating while untouched

    dragPage(300, 280);
    ASSERT_NE(finger(), nullptr);  // the current run goes on
    h().wait(4500 + 200);
    EXPECT_EQ(finger(), nullptr);
    h().wait(9000);
    EXPECT_EQ(finger(), nullptr);
}

TEST_F(Guide, AgreeStoresTheDisclaimerAndSlidesOnToTheProfileEntry) {
    start();
    page()->scrollToPosition(page()->minContentY(), 0);
    h().wait(100);
    ASSERT_TRUE(h().tapText(app().tr("Agree")));
    h().wait(600);
    EXPECT_EQ(h().scene(), "enterUserData");
    EXPECT_TRUE(app().settings.flag("disclaimer"));
    EXPECT_FALSE(app().chrome.tabBar->isVisible());  // the entry hides it again
    start();                                         // the flag was saved
    EXPECT_EQ(h().scene(), "enterUserData");
}

// The device back key on the guide leaves the app while there is no budget yet: the home
// screen would divide by a budget of 0.
TEST_F(Guide, TheBackKeyLeavesTheAppWithoutABudgetAndGoesHomeWithOne) {
    struct Case {
        double budget;
        bool leaves;
    };
    for (const Case c : {Case{0, true}, Case{31, false}}) {
        SCOPED_TRACE(c.budget);
        start();
        app().settingsBox.set("userFGS", c.budget);
        app().sceneState.userFGS = c.budget;
        run("key back\n");
        h().wait(500);
        EXPECT_EQ(exitRequests(), c.leaves ? 1 : 0);
        EXPECT_EQ(h().scene(), c.leaves ? "startGuide" : "homeView");
    }
}
