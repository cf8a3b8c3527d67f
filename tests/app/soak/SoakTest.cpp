#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "../support/AppHarness.h"
#include "../support/RandomInput.h"
#include "../support/TempDir.h"
#include "app/notebook/Notebook.h"
#include "app/store/DbFunctions.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"

namespace {

constexpr int64_t kNow = 1772445600;  // Monday 2026-03-02, 10:00 UTC

// Each test runs a few seeds, fresh on every run and printed, so a failure can be replayed with
// FG_SEED. What must hold afterwards: no crash, no sanitizer report, a sound database.
constexpr int kSeedsPerTest = 3;

// The report server and Twitter stand at a loopback port where nothing listens, so screens that
// reach them meet a refused connection at once and nothing leaves the machine.
void serversAbsent(const std::filesystem::path& documents) {
    std::filesystem::create_directories(documents);
    std::ofstream(documents / "forkgauge-config.json")
        << R"({"reportServer": "http://127.0.0.1:9", "twitterApiBase": "http://127.0.0.1:9/1.1",
               "twitterConsumerKey": "key", "twitterConsumerSecret": "secret", "twitterAccountId": "1"})";
}

}  // namespace

class SoakTest : public fgtest::TempDirTest {};

TEST_F(SoakTest, RandomInputOverEveryScreenEndsWithASoundDatabase) {
    const uint64_t base = fgtest::randomSeed("soak from home");
    for (int run = 0; run < kSeedsPerTest; ++run) {
        SCOPED_TRACE("seed " + std::to_string(base + run));
        const auto documents = dir_ / ("run" + std::to_string(run));
        fgtest::writeProfile(documents, kNow);
        serversAbsent(documents);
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
    serversAbsent(dir_);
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
        serversAbsent(dir_ / ("run" + std::to_string(run)));
        fgtest::AppHarness h(dir_ / ("run" + std::to_string(run)), kNow);
        fgtest::RandomInput in{h, std::mt19937_64(base + run), {}};
        for (int i = 0; i < 300; ++i) in.step();
        EXPECT_EQ(fgtest::integrity(h.app()), "ok");
    }
}

// The notebook as the Rewards tab's two books open it: random input with page drags among it.
// Pages must turn, and leaving at random moments (mid-drag included) must leave the touch free.
TEST_F(SoakTest, TheNotebookTakesRandomInputAndTurnsItsPages) {
    const uint64_t seed = fgtest::randomSeed("soak of the notebook");
    fgtest::writeProfile(dir_, kNow);
    fgtest::AppHarness h(dir_, kNow);
    fgtest::RandomInput in{h, std::mt19937_64(seed), {}};
    int turned = 0;
    for (int visit = 0; visit < 10; ++visit) {
        h.app().gotoScene(fg::kNotebook, eng::SceneEffect::slideLeft, 400, {visit % 2 ? "exercise" : "food"});
        h.wait(in.roll() < 20 ? 100 : 700);
        for (int i = 0; i < 12 && h.scene() == "notebook"; ++i) {
            if (in.roll() <= 60) {
                std::ostringstream line;
                line << "drag " << in.uniform(205, 290) << ' ' << in.uniform(40, 450) << ' '
                     << in.uniform(0, 150) << ' ' << in.uniform(40, 450) << ' '
                     << static_cast<int>(in.uniform(16, 400)) << '\n';
                in.run(line.str());
            } else {
                in.step();
            }
            if (auto* nb = dynamic_cast<fg::Notebook*>(h.engine().scenes().currentScene()))
                if (nb->module().myFirstFlipbook)
                    turned = std::max(turned, nb->module().myFirstFlipbook->currentPage() - 1);
        }
        if (in.roll() < 40) in.run("press 280 300\nmove 150 260 100\n");
        in.run("key back\n");
        if (h.script().isPressed()) in.run("release\n");
        h.wait(800);
        EXPECT_EQ(h.engine().touches().focus(), eng::Handle<eng::Node>());
    }
    std::printf("furthest page turned in one visit: %d\n", turned);
    EXPECT_GT(turned, 0) << "no page was turned";
    EXPECT_EQ(fgtest::integrity(h.app()), "ok");
}

namespace {

// The diary's rows in stacking order: each drawn once, down the page, per meal in stored order.
void expectRowsInPageOrder(const eng::Group& g, double& lastY, std::set<std::string>& seen) {
    for (size_t i = 0; i < g.numChildren(); ++i) {
        const eng::Node& n = g.child(i);
        if (n.kind() == eng::Node::Kind::image &&
            static_cast<const eng::Image&>(n).path() == "assets/deleteBtn.png") {
            EXPECT_GT(n.y(), lastY) << "a row out of the page's order";
            lastY = n.y();
        }
        if (n.kind() == eng::Node::Kind::text) {
            const std::string& t = static_cast<const eng::Text&>(n).text();
            if (t.rfind("      Entry ", 0) == 0) EXPECT_TRUE(seen.insert(t).second) << "drawn twice: " << t;
        }
        if (n.kind() == eng::Node::Kind::group)
            expectRowsInPageOrder(static_cast<const eng::Group&>(n), lastY, seen);
    }
}

}  // namespace

// A day of 300 entries: the diary slides in and out under quick taps, keys, pulls that flip the
// delete mode (a redraw while rows are still to be drawn) and flicks that bring rows near; the
// rows it has drawn always stand once each, in the page's order.
TEST_F(SoakTest, ALongDiaryTakesTapsAndKeysWhileItSlidesInAndOut) {
    const uint64_t seed = fgtest::randomSeed("soak of a long diary");
    fgtest::writeProfile(dir_, kNow);
    fgtest::AppHarness h(dir_, kNow);
    const char* tables[] = {"breakfast", "lunch", "dinner", "snack", "exercise"};
    ASSERT_TRUE(h.app().db->sql.exec("BEGIN"));
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(fg::dbFunctions::insertDataTimeTravel(tables[i % 5], "Entry " + std::to_string(i), 0.5,
                                                          "assets/icons/food/apple.png", kNow - 3600 + i,
                                                          *h.app().db));
    ASSERT_TRUE(h.app().db->sql.exec("COMMIT"));
    fgtest::RandomInput in{h, std::mt19937_64(seed), {}};
    size_t mostRows = 0;
    auto checkRows = [&] {
        if (auto* s = h.engine().scenes().currentScene(); s && s->name() == "diaryView") {
            double lastY = -1e9;
            std::set<std::string> seen;
            expectRowsInPageOrder(s->view(), lastY, seen);
            mostRows = std::max(mostRows, seen.size());
        }
    };
    for (int visit = 0; visit < 12; ++visit) {
        h.app().gotoScene("homeView");
        h.wait(500);
        h.app().gotoScene("diaryView", eng::SceneEffect::slideLeft, 400);
        if (visit == 0) {
            // One visit lets it come to rest first, so that some rows are certainly drawn: the taps
            // of a burst may take it away again every time.
            h.wait(900);
            checkRows();
        } else {
            // Into the slide: taps, a key, or a drag while it moves.
            h.wait(int(in.uniform(0, 420)));
            in.burst(int(in.uniform(1, 8)));
            if (in.roll() < 30) in.run("key back\n");
        }
        for (int i = 0; i < 10 && h.scene() == "diaryView"; ++i) {
            const int r = in.roll();
            if (r <= 25) {
                in.run("drag 160 200 160 330 300\nwait 50\n");  // past the top: the delete mode flips
            } else if (r <= 60) {
                std::ostringstream line;
                line << "drag 160 " << in.uniform(300, 420) << " 160 " << in.uniform(100, 200) << ' '
                     << int(in.uniform(40, 200)) << "\nwait " << int(in.uniform(16, 500)) << '\n';
                in.run(line.str());
            } else {
                in.step();
            }
            checkRows();
        }
        // Out of the diary while it may still be moving, with taps in the slide.
        h.app().gotoScene("homeView", eng::SceneEffect::slideRight, 400);
        h.wait(int(in.uniform(0, 300)));
        in.burst(int(in.uniform(1, 6)));
        h.wait(800);
    }
    std::printf("most rows drawn on one visit: %zu of 300\n", mostRows);
    EXPECT_GT(mostRows, 0u) << "the input never reached the diary's rows";
    EXPECT_EQ(fgtest::integrity(h.app()), "ok");
}
