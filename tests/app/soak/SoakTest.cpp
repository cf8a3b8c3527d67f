#include <cstdio>
#include <string>

#include "../support/AppHarness.h"
#include "../support/RandomInput.h"
#include "../support/TempDir.h"
#include "app/store/DbFunctions.h"

namespace {

constexpr int64_t kNow = 1772445600;  // Monday 2026-03-02, 10:00 UTC

// Each test runs a few seeds, fresh on every run and printed, so a failure can be replayed with
// FG_SEED. What must hold afterwards: no crash, no sanitizer report, a sound database.
constexpr int kSeedsPerTest = 3;

}  // namespace

class SoakTest : public fgtest::TempDirTest {};

TEST_F(SoakTest, RandomInputOverEveryScreenEndsWithASoundDatabase) {
    const uint64_t base = fgtest::randomSeed("soak from home");
    for (int run = 0; run < kSeedsPerTest; ++run) {
        SCOPED_TRACE("seed " + std::to_string(base + run));
        const auto documents = dir_ / ("run" + std::to_string(run));
        fgtest::writeProfile(documents, kNow);
        fgtest::AppHarness h(documents, kNow);
        fgtest::RandomInput in{h, std::mt19937_64(base + run), {}};
        for (int i = 0; i < 600; ++i) in.step();
        EXPECT_EQ(fgtest::integrity(h.app()), "ok");
        std::string seen;
        for (const auto& name : in.scenes) seen += name + " ";
        std::printf("screens reached: %zu: %s\n", in.scenes.size(), seen.c_str());
        EXPECT_GE(in.scenes.size(), 3u) << "the run stayed on too few screens to mean much: " << seen;
    }
}

// Random input rarely gets through a whole form, so every registered screen is also opened
// directly (with the parameters it would find absent or stale, as after a restart) and given
// random input there; overlays are shown over the home screen.
TEST_F(SoakTest, EveryScreenOpenedDirectlyTakesRandomInputAndTheDatabaseStaysSound) {
    const uint64_t seed = fgtest::randomSeed("soak of every screen");
    fgtest::writeProfile(dir_, kNow);
    fgtest::AppHarness h(dir_, kNow);
    fgtest::RandomInput in{h, std::mt19937_64(seed), {}};
    const auto names = h.engine().scenes().registeredNames();
    ASSERT_GE(names.size(), 20u);
    for (const std::string& screen : names) {
        SCOPED_TRACE(screen);
        h.app().sceneState.lastMealTime = "lunch";
        if (h.engine().scenes().isOverlay(screen)) {
            h.app().gotoScene("homeView");
            h.wait(600);
            h.engine().scenes().showOverlay(screen);
            h.wait(500);
            EXPECT_EQ(h.engine().scenes().overlayName(), screen);
        } else {
            h.app().gotoScene(screen);
            h.wait(600);
            EXPECT_EQ(h.scene(), screen);
        }
        for (int i = 0; i < 60; ++i) in.step();
    }
    EXPECT_EQ(fgtest::integrity(h.app()), "ok");
}

TEST_F(SoakTest, RandomInputFromAFreshInstallEndsWithASoundDatabase) {
    const uint64_t base = fgtest::randomSeed("soak from a fresh install");
    for (int run = 0; run < kSeedsPerTest; ++run) {
        SCOPED_TRACE("seed " + std::to_string(base + run));
        fgtest::AppHarness h(dir_ / ("run" + std::to_string(run)), kNow);
        fgtest::RandomInput in{h, std::mt19937_64(base + run), {}};
        for (int i = 0; i < 300; ++i) in.step();
        EXPECT_EQ(fgtest::integrity(h.app()), "ok");
    }
}
