#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "AppHarness.h"
#include "app/store/DbFunctions.h"
#include "app/store/Sqlite.h"

namespace fgtest {

// The seed of a random run: FG_SEED when it is set (to replay a failure), else a fresh one. It is
// printed either way, so every failure names the seed that replays it.
inline uint64_t randomSeed(const char* what) {
    uint64_t seed;
    if (const char* given = std::getenv("FG_SEED")) {
        seed = std::strtoull(given, nullptr, 10);
    } else {
        seed = (uint64_t(std::random_device{}()) << 32) ^ std::random_device{}();
    }
    std::printf("%s: seed %llu (FG_SEED=%llu replays it)\n", what, static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(seed));
    ::testing::Test::RecordProperty("seed", std::to_string(seed));
    return seed;
}

// Random taps, drags, swipes, typing and back keys, given to the app as script lines.
struct RandomInput {
    AppHarness& h;
    std::mt19937_64 rng;
    std::set<std::string> scenes;  // every scene the input reached

    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); }
    int roll() { return std::uniform_int_distribution<int>(1, 100)(rng); }
    void run(const std::string& lines) {
        h.run(lines);  // a failed expectation cannot happen here; bad lines are not written
        scenes.insert(h.scene());
    }

    // One action and a pause. Now and then the action is a burst of quick taps, so that some fall
    // into the transition the first of them starts.
    void step() {
        const int r = roll();
        std::ostringstream line;
        if (r <= 50) {
            line << "tap " << uniform(0, 320) << ' ' << uniform(0, 480) << '\n';
        } else if (r <= 55) {
            burst(static_cast<int>(uniform(3, 12)));
        } else if (r <= 73) {
            line << "drag " << uniform(0, 320) << ' ' << uniform(60, 430) << ' ' << uniform(0, 320) << ' '
                 << uniform(60, 430) << ' ' << static_cast<int>(uniform(50, 600)) << '\n';
        } else if (r <= 80) {
            const double y = uniform(150, 420);  // a left swipe across a row
            line << "drag 280 " << y << " 80 " << y << " 200\n";
        } else if (r <= 89) {
            typeSomething();
        } else if (r <= 94) {
            line << "key back\n";
        } else {
            line << "wait " << static_cast<int>(uniform(100, 2500)) << '\n';
        }
        line << "wait " << static_cast<int>(uniform(16, 700)) << '\n';
        run(line.str());
        // A change under way gets a few more taps while it moves.
        if (h.engine().scenes().isTransitioning()) burst(static_cast<int>(uniform(1, 6)));
    }

    // Quick taps anywhere, a frame or a few apart.
    void burst(int taps) {
        std::ostringstream lines;
        for (int i = 0; i < taps; ++i) {
            lines << "tap " << uniform(0, 320) << ' ' << uniform(0, 480) << '\n';
            if (roll() <= 50) lines << "wait " << static_cast<int>(uniform(0, 60)) << '\n';
            if (roll() <= 10) lines << "key back\n";
        }
        run(lines.str());
    }

    void typeSomething() {
        if (!h.engine().hasTextInput()) return;
        static const char* const kTexts[] = {"12.5", "30,5", "-1", "2.5", "Soup", "0", "1e9", "100"};
        std::ostringstream line;
        if (roll() <= 60)
            line << "type " << kTexts[std::uniform_int_distribution<size_t>(0, std::size(kTexts) - 1)(rng)]
                 << '\n';
        else
            line << "type " << static_cast<int>(uniform(0, 250)) << (roll() < 30 ? ",5" : "") << '\n';
        run(line.str());
    }
};

// The answer of PRAGMA integrity_check on the app's diary: "ok" for a sound database.
inline std::string integrity(fg::App& app) {
    if (!app.db) return "no database";
    auto st = app.db->sql.prepare("PRAGMA integrity_check");
    std::string result;
    while (st.step() == fg::SqliteStatement::Step::row) result += st.text(0);
    return result;
}

// A person who has made a profile, so a start goes to the home screen.
inline void writeProfile(const std::filesystem::path& documents, int64_t now) {
    AppHarness setup(documents, now);
    auto& s = setup.app().settingsBox;
    s.set("disclaimer", true);
    s.set("userFGS", 30);
    s.set("userPeso", 70);
    s.set("tipsEnabled", true);
    EXPECT_TRUE(s.save());
}

}  // namespace fgtest
