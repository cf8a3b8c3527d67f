#include <string>
#include <vector>

#include "../support/AppHarness.h"
#include "../support/RandomInput.h"
#include "../support/TempDir.h"
#include "app/logging/BEnterNewFood.h"
#include "app/store/DbFunctions.h"
#include "app/store/RecentLists.h"
#include "app/ui/Chrome.h"

namespace {

constexpr int64_t kNow = 1772445600;  // Monday 2026-03-02, 10:00 UTC

// How a screen is left: each ends the visit while the screen may still be busy.
enum class Leave { backKey, backButton, homeTab, gotoAnother, count };

}  // namespace

class LeaveMidAction : public fgtest::TempDirTest {
  protected:
    void SetUp() override {
        TempDirTest::SetUp();
        fgtest::writeProfile(dir_, kNow);
        h_ = std::make_unique<fgtest::AppHarness>(dir_, kNow);
    }
    void TearDown() override {
        h_.reset();
        TempDirTest::TearDown();
    }
    fgtest::AppHarness& h() { return *h_; }
    size_t rows(const std::string& table) {
        std::vector<fg::DiaryEntry> list;
        fg::dbFunctions::loadData(table, list, *h_->app().db);
        return list.size();
    }
    size_t recent(const std::string& period) {
        const nlohmann::json* list = fg::recentList(h_->app().foodBox, period);
        return list ? list->size() : 0;
    }

    std::unique_ptr<fgtest::AppHarness> h_;
};

// Every registered screen (overlays shown over home) is opened, given a few random actions that
// start its timers and moves, and left by one of four ways while it is busy; quick taps and keys
// keep coming through the change and afterwards the clock runs on so that whatever the screen
// started would fire. Under the sanitizers, a timer or a tap reaching a scene that is gone fails.
TEST_F(LeaveMidAction, EveryScreenLeftWhileBusyTakesNoInputAndLeavesNothingRunning) {
    const uint64_t seed = fgtest::randomSeed("leave every screen mid-action");
    fgtest::RandomInput in{h(), std::mt19937_64(seed), {}};
    eng::SceneManager& scenes = h().engine().scenes();
    const std::vector<std::string> names = scenes.registeredNames();
    ASSERT_GE(names.size(), 20u);
    int left = 0;
    for (int round = 0; round < 2; ++round) {
        for (const std::string& name : names) {
            SCOPED_TRACE(name + ", round " + std::to_string(round));
            h().app().sceneState.lastMealTime = round == 0 ? "lunch" : "exercise";
            const bool overlay = scenes.isOverlay(name);
            if (overlay) {
                h().app().gotoScene("homeView");
                h().wait(600);
                scenes.showOverlay(name);
            } else {
                h().app().gotoScene(name, eng::SceneEffect::slideLeft, 400);
            }
            h().wait(static_cast<int64_t>(in.uniform(50, 700)));  // sometimes still sliding in
            const int actions = static_cast<int>(in.uniform(1, 6));
            for (int i = 0; i < actions; ++i) {
                in.run("tap " + std::to_string(in.uniform(0, 320)) + " " +
                       std::to_string(in.uniform(40, 480)) + "\n");
                if (in.roll() <= 40) in.typeSomething();
                in.run("wait " + std::to_string(static_cast<int>(in.uniform(0, 400))) + "\n");
            }
            const auto how = static_cast<Leave>(in.roll() % static_cast<int>(Leave::count));
            switch (how) {
                case Leave::backKey:
                    in.run("key back\n");
                    break;
                case Leave::backButton:
                    in.run("tap 50 " + std::to_string(fg::kTitleBarCentreY) + "\n");
                    break;
                case Leave::homeTab:
                    in.run("tap 32 460\n");
                    break;
                case Leave::gotoAnother: {
                    const std::string& to =
                        names[static_cast<size_t>(in.uniform(0, double(names.size()) - 0.01))];
                    if (overlay)
                        scenes.hideOverlay();
                    else if (!scenes.isOverlay(to))
                        h().app().gotoScene(to, eng::SceneEffect::slideRight, 400);
                    else
                        h().app().gotoScene("homeView", eng::SceneEffect::slideRight, 400);
                    break;
                }
                default:
                    break;
            }
            ++left;
            in.burst(static_cast<int>(in.uniform(6, 16)));
            h().wait(4000);
        }
    }
    std::printf("screens left mid-action: %d (%zu registered, 2 rounds)\n", left, names.size());
    RecordProperty("screensLeft", left);
    EXPECT_EQ(fgtest::integrity(h().app()), "ok");
}

// The New food screen: the back key, then a tap on a way button while the screen slides out.
// The way's timers once ran 1.6 s later in the destroyed scene; now the tap reaches nothing.
TEST_F(LeaveMidAction, ATapOnTheNewFoodScreenAfterBackIsNotTaken) {
    for (double y = 120; y <= 420; y += 50) {
        for (double x : {60.0, 160.0, 260.0}) {
            SCOPED_TRACE("tap at " + std::to_string(x) + ", " + std::to_string(y));
            h().app().sceneState.lastMealTime = "lunch";
            h().app().gotoScene("enterNewFood");
            h().wait(600);
            ASSERT_EQ(
                h().run("key back\ntap " + std::to_string(x) + " " + std::to_string(y) + "\nwait 3000\n"),
                "");
            EXPECT_EQ(h().scene(), "homeView");
            EXPECT_FALSE(h().app().sceneState.selectedFoods.has_value());
        }
    }
}

// The icon picker: a tap on an icon after Back logs nothing and opens no diary.
TEST_F(LeaveMidAction, ATapOnAnIconAfterBackLogsNothing) {
    for (double x : {320 * 0.17, 320 * 0.5, 320 * 0.83}) {
        h().app().sceneState.lastMealTime = "dinner";
        h().app().gotoScene(fg::kBEnterNewFood, eng::SceneEffect::none, 0,
                            {.var1 = "Soup", .var2 = 2.0, .var3 = "po", .var4 = 2.5});
        h().wait(600);
        ASSERT_EQ(h().run("key back\ntap " + std::to_string(x) + " 120\nwait 3000\n"), "");
        EXPECT_EQ(h().scene(), "homeView");
        EXPECT_EQ(rows("dinner"), 0u);
        EXPECT_EQ(recent("dinner"), 0u);
    }
}
