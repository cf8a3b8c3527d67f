// Building the diary, the home screen and a calendar month on a long diary: five years, about
// 22,000 entries, in the whole app started headless.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "../../../tests/app/support/AppHarness.h"
#include "app/store/DbFunctions.h"
#include "app/store/Tables.h"

namespace {

constexpr int64_t kNow = 1772701200;  // 2026-03-05 09:00 UTC, a Thursday
// 1826 days, five years with the one leap day of 2024. At 12 entries a day that makes 21,912 rows,
// the oldest on 2021-03-06.
constexpr int kDays = 5 * 365 + 1;

struct LongDiary {
    std::filesystem::path folder;
    std::unique_ptr<fgtest::AppHarness> harness;
    int64_t entries = 0;

    LongDiary() {
        // Set before the app starts, so that local days are reckoned in the same zone on whatever
        // machine this runs.
        setenv("TZ", "Europe/Madrid", 1);
        tzset();
        folder = std::filesystem::temp_directory_path() /
                 ("fg-diary-bench-" + std::to_string(std::random_device{}()));
        harness = std::make_unique<fgtest::AppHarness>(folder, kNow);
        fg::App& app = harness->app();
        app.settingsBox.set("disclaimer", true);
        app.settingsBox.set("userFGS", 40.0);
        app.settingsBox.set("dedoDiario", true);
        app.sceneState.userFGS = 40;
        fg::Db& db = *app.db;
        // A realistic day: two or three items at each meal, a snack or two, some exercise.
        std::mt19937 rng(7);
        const char* foods[] = {"Toast 2 slice", "Coffee with milk 1 cup", "Apple 1 unit",   "Salad 1 plate",
                               "Pasta 1 plate", "Yogurt 1 unit",          "Running 30 min", "Walking 45 min"};
        const struct {
            const char* table;
            int count;
            int hour;
        } meals[] = {
            {"breakfast", 3, 8}, {"lunch", 3, 14}, {"dinner", 3, 21}, {"snack", 2, 17}, {"exercise", 1, 19}};
        // One transaction around all the inserts, since SQLite would otherwise commit each row by
        // itself. Any failure aborts, so nothing is timed on a partly filled diary.
        if (!db.sql.exec("BEGIN")) std::abort();
        for (int d = 0; d < kDays; ++d) {
            const int64_t day = kNow - int64_t{d} * 86400;
            for (const auto& m : meals)
                for (int i = 0; i < m.count; ++i) {
                    // `day` is at 09:00 UTC, so taking off 9 hours gives midnight UTC; the meal's
                    // hour and up to 2999 seconds are added. The latest dinner is at 21:49:59 UTC,
                    // 23:49:59 in Madrid's summer time, so each entry stays on its own local day.
                    const int64_t when = day - 9 * 3600 + m.hour * 3600 + static_cast<int64_t>(rng() % 3000);
                    const double fgs = 0.5 * static_cast<double>(rng() % 12);
                    if (!fg::dbFunctions::insertDataTimeTravel(m.table, foods[rng() % 8], fgs,
                                                               "assets/icons/food/apple.png", when, db))
                        std::abort();
                    ++entries;
                }
        }
        if (!db.sql.exec("COMMIT")) std::abort();
    }
    ~LongDiary() {
        // The app goes first, while its folder still exists; the error code keeps a failed removal
        // from throwing out of the destructor.
        harness.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // Changes scene and runs the change's events (exit, create, will-enter, enter) without drawing.
    void go(const std::string& scene) {
        harness->app().gotoScene(scene);
        harness->engine().scenes().applyPending();
    }
};

// Built on the first call and shared from then on. The benchmarks call it ahead of their loops, so
// filling the diary is never timed.
LongDiary& diary() {
    static LongDiary d;
    return d;
}

void BM_buildDiary(benchmark::State& state) {
    auto& d = diary();
    for (auto _ : state) {
        state.PauseTiming();
        // Going home first, off the clock, makes each timed step a real change of scene into the
        // diary; leaving the home screen is part of the time.
        d.go("homeView");
        state.ResumeTiming();
        d.go("diaryView");
    }
    state.counters["entries"] = static_cast<double>(d.entries);
}

void BM_buildHome(benchmark::State& state) {
    auto& d = diary();
    for (auto _ : state) {
        state.PauseTiming();
        d.go("diaryView");
        state.ResumeTiming();
        d.go("homeView");
    }
}

void BM_buildCalendarMonth(benchmark::State& state) {
    auto& d = diary();
    d.go("diaryView");
    eng::SceneManager& scenes = d.harness->engine().scenes();
    for (auto _ : state) {
        scenes.showOverlay("calendar");
        scenes.applyPending();
        // Taking the overlay down, and the frame after it, are off the clock; the next pass then
        // shows the calendar afresh.
        state.PauseTiming();
        scenes.hideOverlay(eng::OverlayHide::immediately);
        scenes.applyPending();
        d.harness->engine().frame(0);
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_buildDiary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_buildHome)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_buildCalendarMonth)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
