#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <sstream>
#include <vector>

#include "MoreFixture.h"
#include "app/store/DbFunctions.h"
#include "app/store/Sqlite.h"
#include "engine/widgets/AlertDialog.h"

namespace {

using fgtest::MoreTest;

// Random taps, drags, typing and back keys over the More tab, aimed mostly at where its buttons
// stand, until every panel has been reached and a reset has run (or the steps run out). What
// must hold: no crash, no sanitizer report, every panel reached, and a sound database after
// every reset and at the end.
class MoreSoak : public MoreTest {
  protected:
    std::string integrity() {
        auto st = app().db->sql.prepare("PRAGMA integrity_check");
        std::string result;
        while (st.step() == fg::SqliteStatement::Step::row) result += st.text(0);
        return result;
    }
    // What shows now, from one walk over the tree: an alert (and whether it is the reset's
    // question) and the panel, if any.
    struct Now {
        bool alert = false, resetQuestion = false;
        std::string panel;
    };
    Now look() {
        Now now;
        now.alert = !all<eng::AlertDialog>().empty();
        if (h->scene() != "moreView") return now;
        const std::pair<const char*, std::string> markers[] = {
            {"manual", tr("Manual1")},
            {"faq", tr("FAQ Manual")},
            {"reminders", tr("Select the time you want ForkGauge to remind you")},
            {"language", "Portuguese"},
            {"sounds", "Volume"},
            {"acknowledgments", tr("Text1Ack")},
            {"disclaimer", tr("Disclaimer text")},
        };
        const std::string question = tr("Are you sure?"), reset = tr("Reset progress");
        for (eng::Text* t : all<eng::Text>()) {
            if (!shownAll(*t)) continue;
            if (t->text() == question) now.resetQuestion = true;
            if (t->text() == reset && std::abs(t->contentBounds().centre().y - (kMenuTop + 100)) < 0.5)
                now.panel = "reset";
            for (const auto& [name, text] : markers)
                if (t->text().rfind(text, 0) == 0) now.panel = name;
        }
        return now;
    }

    void soak(uint32_t seed) {
        std::printf("seed %u\n", seed);
        std::mt19937 rng(seed);
        auto roll = [&] { return std::uniform_int_distribution<int>(1, 100)(rng); };
        auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
        // Random input: taps anywhere (the menu most), drags, typing, the back key, the tabs.
        auto junk = [&] {
            std::ostringstream line;
            const int r = roll();
            if (r <= 45) {
                line << "tap " << uniform(60, 260) << ' ' << uniform(110, 430) << '\n';
            } else if (r <= 60) {
                line << "tap " << (roll() <= 50 ? 45.5 : 155.5) << ' ' << (roll() <= 50 ? 225.5 : 285.5)
                     << '\n';
            } else if (r <= 72) {
                line << "drag " << uniform(40, 280) << ' ' << uniform(150, 420) << ' ' << uniform(40, 280)
                     << ' ' << uniform(150, 420) << ' ' << static_cast<int>(uniform(50, 600)) << '\n';
            } else if (r <= 80) {
                if (h->engine().hasTextInput()) line << "type " << static_cast<int>(uniform(0, 30)) << '\n';
                line << "tap 260 225\n";
            } else if (r <= 85) {
                line << "key back\n";
            } else if (r <= 90) {
                line << "tap " << (roll() <= 70 ? kMoreTabX : kHomeTabX) << ' ' << kTabY << '\n';
            } else {
                line << "tap " << uniform(0, 320) << ' ' << uniform(0, 480) << '\n';
            }
            line << "wait " << static_cast<int>(uniform(0, 250)) << '\n';
            h->run(line.str());  // a missing text to tap is no failure here
        };
        auto answerAlerts = [&](bool reset) {
            for (int i = 0; i < 3 && look().alert; ++i)
                h->run("tap-text " +
                       (look().resetQuestion ? (reset ? std::string("OK") : tr("Cancel")) : tr("Not yet")) +
                       "\nwait 400\n");
        };
        // The way to each panel: the header, then the item (screen y), then what the panel needs.
        struct Route {
            const char* panel;
            std::vector<std::string> steps;
        };
        const std::vector<Route> routes = {
            {"manual", {"tap 160 150", "tap 160 190"}},
            {"faq", {"tap 160 150", "tap 160 260"}},
            {"reminders", {"tap 160 220", "tap 160 185"}},
            {"language", {"tap 160 220", "tap 160 240"}},
            {"sounds", {"tap 160 220", "tap 160 295"}},
            {"reset", {"tap 160 220", "tap 160 405"}},
            {"acknowledgments", {"tap 160 360", "tap 160 280"}},
            {"disclaimer", {"tap 160 360", "tap 160 350"}},
        };
        std::map<std::string, int> seen;
        int resets = 0;
        start({{"notificationHour", 16}});
        for (int round = 0; round < 12 && (seen.size() < routes.size() || resets == 0); ++round) {
            std::vector<Route> order = routes;
            std::shuffle(order.begin(), order.end(), rng);
            for (const Route& route : order) {
                answerAlerts(false);
                h->run("tap 32 455\nwait 500\ntap 288 455\nwait 600\n");  // the menu, built afresh
                for (const std::string& step : route.steps) {
                    // Input during the moves: sometimes it spoils the way, as a quick finger would.
                    if (roll() <= 20) junk();
                    h->run(step + "\nwait " + std::to_string(static_cast<int>(uniform(200, 800))) + "\n");
                }
                const Now now = look();
                if (!now.panel.empty()) ++seen[now.panel];
                if (now.panel == "reset" && (roll() <= 50 || (resets == 0 && round > 0))) {
                    h->run("tap 155.5 285.5\nwait 400\n");
                    answerAlerts(true);
                }
                for (int i = 0; i < 8; ++i) junk();
                answerAlerts(roll() <= 30);
                if (h->scene() == "startGuide" && !app().settings.flag("disclaimer")) {
                    // A reset ran: the diary is sound; the person makes a profile again.
                    ++resets;
                    ASSERT_EQ(integrity(), "ok");
                    app().settings.set("disclaimer", true);
                    app().settings.set("userFGS", 40);
                    ASSERT_TRUE(app().settings.save());
                    app().sceneState.userFGS = 40;
                }
            }
        }
        std::string reached;
        for (const auto& [name, n] : seen) reached += name + " ";
        std::printf("panels reached: %s; resets: %d\n", reached.c_str(), resets);
        EXPECT_EQ(seen.size(), routes.size()) << reached;
        EXPECT_GE(resets, 1);
        EXPECT_EQ(integrity(), "ok");
    }
};

TEST_F(MoreSoak, aFixedSeedReachesEveryPanelAndResetsWithASoundDatabase) {
    soak(20261230);
}

TEST_F(MoreSoak, aFreshSeedReachesEveryPanelAndResetsWithASoundDatabase) {
    soak(std::random_device{}());
}

}  // namespace
