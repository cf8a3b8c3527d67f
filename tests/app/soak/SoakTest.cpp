#include <cstdio>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "app/store/Sqlite.h"
#include "../support/AppHarness.h"
#include "../support/TempDir.h"
#include "app/store/DbFunctions.h"

namespace {

constexpr int64_t kNow = 1772445600;  // Monday 2026-03-02, 10:00 UTC

// Thousands of random taps, drags, swipes, typing and back keys over every screen, from a fixed
// seed so a failure can be replayed. What must hold afterwards: no crash, no sanitizer report,
// a sound database, and that the run really went through several screens.
struct Soak {
    fgtest::AppHarness& h;
    std::mt19937 rng;
    std::set<std::string> scenes;

    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); }
    int roll() { return std::uniform_int_distribution<int>(1, 100)(rng); }

    void step() {
        const int r = roll();
        std::ostringstream line;
        if (r <= 55) {
            line << "tap " << uniform(0, 320) << ' ' << uniform(0, 480) << '\n';
        } else if (r <= 75) {
            line << "drag " << uniform(0, 320) << ' ' << uniform(60, 430) << ' ' << uniform(0, 320) << ' '
                 << uniform(60, 430) << ' ' << static_cast<int>(uniform(50, 600)) << '\n';
        } else if (r <= 82) {
            const double y = uniform(150, 420);  // a left swipe across a row
            line << "drag 280 " << y << " 80 " << y << " 200\n";
        } else if (r <= 90) {
            line << "type " << static_cast<int>(uniform(0, 250)) << (roll() < 30 ? ",5" : "") << '\n';
        } else if (r <= 94) {
            line << "key back\n";
        } else {
            line << "wait " << static_cast<int>(uniform(100, 2500)) << '\n';
        }
        line << "wait " << static_cast<int>(uniform(16, 700)) << '\n';
        h.run(line.str());  // a failed expectation cannot happen here; bad lines are not written
        scenes.insert(h.scene());
    }
};

std::string integrity(fg::App& app) {
    if (!app.db) return "no database";
    auto st = app.db->sql.prepare("PRAGMA integrity_check");
    std::string result;
    while (st.step() == fg::SqliteStatement::Step::row) result += st.text(0);
    return result;
}

}  // namespace

class SoakTest : public fgtest::TempDirTest {};

TEST_F(SoakTest, RandomInputOverEveryScreenEndsWithASoundDatabase) {
    {
        // A person who has made a profile, so the run starts on the home screen.
        fgtest::AppHarness setup(dir_, kNow);
        auto& s = setup.app().settingsBox;
        s.set("disclaimer", true);
        s.set("userFGS", 30);
        s.set("userPeso", 70);
        s.set("tipsEnabled", true);
        ASSERT_TRUE(s.save());
    }
    fgtest::AppHarness h(dir_, kNow);
    Soak soak{h, std::mt19937(20261226), {}};
    for (int i = 0; i < 2500; ++i) soak.step();
    EXPECT_EQ(integrity(h.app()), "ok");
    std::string seen;
    for (const auto& name : soak.scenes) seen += name + " ";
    std::printf("screens reached: %zu: %s\n", soak.scenes.size(), seen.c_str());
    EXPECT_GE(soak.scenes.size(), 4u) << "the run stayed on too few screens to mean much: " << seen;
}

// Random input rarely gets through a whole form, so every screen is also opened directly (with
// the parameters it would find absent or stale, as after a restart) and given random input there.
TEST_F(SoakTest, EveryScreenOpenedDirectlyTakesRandomInputAndTheDatabaseStaysSound) {
    {
        fgtest::AppHarness setup(dir_, kNow);
        auto& s = setup.app().settingsBox;
        s.set("disclaimer", true);
        s.set("userFGS", 30);
        s.set("userPeso", 70);
        s.set("tipsEnabled", true);
        ASSERT_TRUE(s.save());
    }
    fgtest::AppHarness h(dir_, kNow);
    Soak soak{h, std::mt19937(42), {}};
    const char* screens[] = {"startGuide", "enterUserData", "homeView", "breakfastView", "lunchView", "dinnerView",
                             "snackView", "exerciseView", "enterNewFood", "bEnterNewFood", "enterFoodQuantity",
                             "v1Elements", "v2TypeFood", "v3ConcreteFood", "v4CookingType", "v5ChooseQuantity",
                             "v6Summary", "diaryView", "enterFoodAnotherDay", "timeTravelPeriod",
                             "enterNewExercise", "iEnterNewExercise", "foodTip", "exerciseTip", "rewardsView"};
    for (const char* screen : screens) {
        h.app().sceneState.lastMealTime = "lunch";
        h.app().gotoScene(screen);
        h.wait(600);
        EXPECT_EQ(h.scene(), screen) << "the screen is not registered";
        for (int i = 0; i < 100; ++i) soak.step();
    }
    // The overlays, opened over the tab that shows them.
    for (const char* overlay : {"showAchievements", "grafico"}) {
        h.app().gotoScene("rewardsView");
        h.wait(600);
        h.app().engine.scenes().showOverlay(overlay);
        h.wait(600);
        EXPECT_TRUE(h.app().engine.scenes().isOverlayShowing()) << overlay;
        for (int i = 0; i < 100; ++i) soak.step();
    }
    EXPECT_EQ(integrity(h.app()), "ok");
}

TEST_F(SoakTest, RandomInputFromAFreshInstallEndsWithASoundDatabase) {
    fgtest::AppHarness h(dir_, kNow);
    Soak soak{h, std::mt19937(7), {}};
    for (int i = 0; i < 1000; ++i) soak.step();
    EXPECT_EQ(integrity(h.app()), "ok");
}
