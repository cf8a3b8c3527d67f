#include <algorithm>
#include <cstdio>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "app/notebook/Notebook.h"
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
                             "enterNewExercise", "iEnterNewExercise", "foodTip", "exerciseTip", "notebook"};
    for (const char* screen : screens) {
        h.app().sceneState.lastMealTime = "lunch";
        h.app().gotoScene(screen);
        h.wait(600);
        EXPECT_EQ(h.scene(), screen) << "the screen is not registered";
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

// The notebook from the Rewards tab's two books: random input with page drags among it, from a
// fresh seed each run (printed, to replay a failure). Pages must turn, and leaving at random
// moments (mid-drag included) must leave the touch free and nothing of the book behind.
TEST_F(SoakTest, TheNotebookTakesRandomInputAndTurnsItsPages) {
    {
        fgtest::AppHarness setup(dir_, kNow);
        auto& s = setup.app().settingsBox;
        s.set("disclaimer", true);
        s.set("userFGS", 30);
        ASSERT_TRUE(s.save());
    }
    fgtest::AppHarness h(dir_, kNow);
    const unsigned seed = std::random_device{}();
    std::printf("notebook soak seed %u\n", seed);
    Soak soak{h, std::mt19937(seed), {}};
    int turned = 0;
    for (int visit = 0; visit < 10; ++visit) {
        h.app().gotoScene("notebook", eng::SceneEffect::slideLeft, 400,
                          eng::SceneParams().set("var1", std::string(visit % 2 ? "exercise" : "food")));
        h.wait(soak.roll() < 20 ? 100 : 700);
        for (int i = 0; i < 12; ++i) {
            if (soak.roll() <= 60) {
                const double y = soak.uniform(40, 450);
                h.run("drag " + std::to_string(soak.uniform(205, 290)) + " " + std::to_string(y) + " " +
                      std::to_string(soak.uniform(0, 150)) + " " + std::to_string(soak.uniform(40, 450)) + " " +
                      std::to_string(static_cast<int>(soak.uniform(16, 400))) + "\n");
            } else {
                soak.step();
            }
            if (auto* nb = dynamic_cast<fg::Notebook*>(h.engine().scenes().currentScene()))
                if (nb->module().myFirstFlipbook) turned = std::max(turned, nb->module().myFirstFlipbook->currentPage() - 1);
            if (h.scene() != "notebook") break;
        }
        if (soak.roll() < 40) h.run("press 280 300\nmove 150 260 100\n");
        h.run("key back\n");
        if (h.script().isPressed()) h.run("release\n");
        h.wait(800);
        EXPECT_EQ(h.engine().touches().focus(), eng::Handle<eng::Node>()) << "seed " << seed;
    }
    std::printf("furthest page turned in one visit: %d\n", turned);
    EXPECT_GT(turned, 0) << "no page was turned; seed " << seed;
    EXPECT_EQ(integrity(h.app()), "ok");
}
