// The store calls of the screens on a long diary: five years, about 22,000 entries.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include <set>
#include <vector>
#include "app/core/LocalDate.h"

#include <nlohmann/json.hpp>

#include "app/store/DbFunctions.h"
#include "app/store/ReportDocument.h"
#include "app/store/ReportStatistics.h"
#include "app/store/Tables.h"

namespace db = fg::dbFunctions;

namespace {

constexpr int64_t kNow = 1767268800;  // 2026-01-01 12:00 UTC, a Thursday
// 1826 days reach back from 2026-01-01 to 2021-01-02, one leap day among them.
constexpr int kDays = 5 * 365 + 1;

struct Diary {
    std::filesystem::path folder;
    // The store is opened with this clock and nothing here moves it on, so today stays 2026-01-01
    // in each benchmark.
    eng::VirtualClock clock{kNow};
    std::unique_ptr<fg::Db> db;
    int64_t entries = 0;

    Diary() {
        setenv("TZ", "Europe/Madrid", 1);
        tzset();
        folder = std::filesystem::temp_directory_path() /
                 ("fg-store-bench-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        // Inside this struct `db` is also the member, but a name before `::` is looked up only
        // among namespaces, types and templates, so `db::` still means the store's functions.
        db = db::setUpDatabase(folder, "mydatabase.sqlite", clock);
        for (auto t : fg::kMealTables)
            if (!db::createTable(t, *db)) std::abort();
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
        // All rows go in as one transaction; committing each of the 21,912 by itself would make
        // the set-up far slower.
        if (!db->sql.exec("BEGIN")) std::abort();
        for (int d = 0; d < kDays; ++d) {
            // Steps of 86400 seconds from noon UTC land at 13:00 or 14:00 in Madrid, far enough
            // from midnight that a clock change neither skips nor repeats a local day.
            const int64_t day = kNow - int64_t{d} * 86400;
            for (const auto& m : meals)
                for (int i = 0; i < m.count; ++i) {
                    // Taking 12 hours off noon gives midnight UTC. Lunch, for example, falls
                    // between 14:00:00 and 14:49:59 UTC, and even the latest dinner is before
                    // midnight in Madrid.
                    const int64_t when = day - 12 * 3600 + m.hour * 3600 + static_cast<int64_t>(rng() % 3000);
                    // Multiples of a half from 0 to 5.5, so some entries count for nothing.
                    const double fgs = 0.5 * static_cast<double>(rng() % 12);
                    // The foods are drawn from the same eight names for each table, so any label
                    // may turn up in any meal. With the fixed seed the diary has the same contents
                    // on each run.
                    if (!db::insertDataTimeTravel(m.table, foods[rng() % 8], fgs, "assets/icon.png", when,
                                                  *db))
                        std::abort();
                    ++entries;
                }
        }
        if (!db->sql.exec("COMMIT")) std::abort();
    }
    ~Diary() {
        // The database is closed before its folder is removed.
        db.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

// One diary serves the whole process: whichever benchmark runs first builds it, ahead of its timed
// loop. The benchmarks only read it, so their order does not change what they find.
Diary& diary() {
    static Diary d;
    return d;
}

void BM_todayFGS(benchmark::State& state) {
    auto& d = diary();
    for (auto _ : state) benchmark::DoNotOptimize(db::todayFGS("lunch", *d.db));
    state.counters["entries"] = static_cast<double>(d.entries);
}

void BM_givenDayFGS(benchmark::State& state) {
    auto& d = diary();
    // 400 days back is 2024-11-27, well inside the stored years, with three dinners to sum.
    for (auto _ : state) benchmark::DoNotOptimize(db::givenDayFGS(kNow - 400 * 86400, "dinner", *d.db));
}

void BM_acumWeekFGS_Sunday(benchmark::State& state) {
    auto& d = diary();
    // The Sunday after kNow is 2026-01-04; the call goes back a week from it to 2025-12-28, so the
    // days leading up to it all have entries.
    const int64_t sunday = kNow + 3 * 86400;
    for (auto _ : state) {
        // Zeroed anew on each pass, so no pass starts from the sums of the one before.
        fg::TableDays days{};
        db::acumWeekFGS(sunday - 7 * 86400, "breakfast", days, *d.db);
        benchmark::DoNotOptimize(days);
    }
}

void BM_lookingForRegisters(benchmark::State& state) {
    auto& d = diary();
    // 2025-12-02, worked out ahead of the loop so that only the store call is timed.
    const fg::LocalDate date = fg::localDate(kNow - 30 * 86400);
    for (auto _ : state) benchmark::DoNotOptimize(db::lookingForRegisters(date, *d.db));
}

void BM_dailyTable(benchmark::State& state) {
    auto& d = diary();
    for (auto _ : state) benchmark::DoNotOptimize(db::dailyTable("breakfast", kNow - 86400, *d.db));
}

void BM_lastWeek(benchmark::State& state) {
    auto& d = diary();
    // Snacks get two rows a day, each one of eight names, so a week holds 14 rows and this label
    // matches about two of them on average.
    for (auto _ : state) benchmark::DoNotOptimize(db::lastWeek("Apple 1 unit", "snack", *d.db));
}

// The home screen: today's marks and the five sums of "Today left".
void BM_homeScreen(benchmark::State& state) {
    auto& d = diary();
    for (auto _ : state) {
        // The date is worked out from the clock inside the loop, so that conversion counts towards
        // the screen's time.
        benchmark::DoNotOptimize(db::lookingForRegisters(fg::localDate(d.clock.epochSeconds()), *d.db));
        double left = 0;
        for (auto t : fg::kMealTables) left += db::givenDayFGS(std::nullopt, t, *d.db);
        benchmark::DoNotOptimize(left);
    }
}

// A meal list: today's sum and the seven-day count of eight visible rows.
void BM_mealList(benchmark::State& state) {
    auto& d = diary();
    const char* labels[] = {"Toast 2 slice", "Coffee with milk 1 cup", "Apple 1 unit",   "Salad 1 plate",
                            "Pasta 1 plate", "Yogurt 1 unit",          "Running 30 min", "Walking 45 min"};
    for (auto _ : state) {
        benchmark::DoNotOptimize(db::todayFGS("breakfast", *d.db));
        // Each label is a query of its own, which makes nine store calls a pass with the sum
        // above.
        for (const char* l : labels) benchmark::DoNotOptimize(db::lastWeek(l, "breakfast", *d.db));
    }
}

// The diary's redraw on a Sunday: the week walk, the day total and the listing, five tables each.
void BM_diaryRedraw(benchmark::State& state) {
    auto& d = diary();
    // 2025-12-28, the same day that BM_acumWeekFGS_Sunday ends up asking for.
    const int64_t shown = kNow - 4 * 86400;  // a Sunday
    for (auto _ : state) {
        fg::TableDays days{};
        // One `days` takes the results of all five tables, so it is made once a pass and not once
        // a table.
        for (auto t : fg::kMealTables) db::acumWeekFGS(shown, t, days, *d.db);
        double total = 0;
        for (auto t : fg::kMealTables) total += db::givenDayFGS(shown, t, *d.db);
        size_t rows = 0;
        // That Sunday has 3 + 3 + 3 + 2 + 1 = 12 entries across the five tables.
        for (auto t : fg::kMealTables) rows += db::dailyTable(t, shown, *d.db).size();
        benchmark::DoNotOptimize(days);
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(rows);
    }
}

// A calendar month: 42 cells, each asking all five tables for a mark.
void BM_calendarMonth(benchmark::State& state) {
    auto& d = diary();
    // 2025-10-01 is a Wednesday, so the grid starts on Monday 2025-09-29 and its 42nd cell is
    // 2025-11-09. All of it lies inside the stored days.
    const fg::LocalDate first = fg::mondayOfWeek(fg::makeDate(2025, 10, 1));
    for (auto _ : state) {
        int marks = 0;
        for (int cell = 0; cell < 42; ++cell) {
            // Cells are counted as calendar dates and only then turned into a time, so the 25-hour
            // day of 2025-10-26 does not shift those after it.
            const int64_t t = fg::atTimeOfDay(fg::addDays(first, cell), kNow);
            // 42 cells by five tables make 210 separate reads a pass.
            for (auto table : fg::kMealTables) marks += db::existData(table, t, *d.db) ? 1 : 0;
        }
        benchmark::DoNotOptimize(marks);
    }
}

// The same month with its reads grouped under one lock, as a screen may do.
void BM_calendarMonthTogether(benchmark::State& state) {
    auto& d = diary();
    const fg::LocalDate first = fg::mondayOfWeek(fg::makeDate(2025, 10, 1));
    for (auto _ : state) {
        // Opened and ended within each pass, so its own cost is counted and compares fairly with
        // the ungrouped BM_calendarMonth.
        fg::SqliteReadTransaction together(d.db->sql);
        int marks = 0;
        for (int cell = 0; cell < 42; ++cell) {
            const int64_t t = fg::atTimeOfDay(fg::addDays(first, cell), kNow);
            for (auto table : fg::kMealTables) marks += db::existData(table, t, *d.db) ? 1 : 0;
        }
        benchmark::DoNotOptimize(marks);
    }
}

void BM_nDaysUsingForkGauge(benchmark::State& state) {
    auto& d = diary();
    for (auto _ : state) benchmark::DoNotOptimize(db::nDaysUsingForkGauge(*d.db));
}

// The report of 31 chosen days: its six statistics, the count of all days used and the document
// with its 31 day tables, as the report overlay makes them.
void reportOf(benchmark::State& state, const std::vector<int64_t>& noons) {
    // `noons` holds one time for each chosen day; both callers give them oldest first. The labels
    // come from an empty JSON object and are made once, outside the timing.
    auto& d = diary();
    const fg::Translations labels = fg::Translations::fromJson(nlohmann::json::object());
    for (auto _ : state) {
        const fg::ReportStatistics s = db::reportStatistics(noons, 20, *d.db);
        fg::ReportData data;
        // The statistics are read first because the document takes two of its figures from them;
        // the count of days used is a further read on each pass.
        data.numComidasRegistradas = s.nFoodsEaten;
        data.comidaFavorita = s.favoriteFood;
        data.diasUtilizandoFG = db::nDaysUsingForkGauge(*d.db);
        benchmark::DoNotOptimize(db::printSelectedDaysToTable(noons, data, *d.db, {labels, "en"}, 20));
    }
}

void BM_report31DaysInARow(benchmark::State& state) {
    std::vector<int64_t> noons;
    // From 2025-12-01 to 2025-12-31, leaving out today.
    for (int i = 31; i >= 1; --i) noons.push_back(kNow - int64_t{i} * 86400);
    reportOf(state, noons);
}

void BM_report31DaysOverAYear(benchmark::State& state) {
    std::vector<int64_t> noons;
    // Every twelfth day from 2024-12-25 to 2025-12-20: as many days as the run above, but spread
    // over 360 days of rows.
    for (int i = 31; i >= 1; --i) noons.push_back(kNow - int64_t{i} * 12 * 86400);
    reportOf(state, noons);
}

// The report's month grid: the day marks of the 35 or 42 cells in one read per table.
void BM_reportGridMonth(benchmark::State& state) {
    auto& d = diary();
    const fg::LocalDate first = fg::mondayOfWeek(fg::makeDate(2025, 10, 1));
    const int64_t from = fg::dayNumber(first);
    // Adding 41 to the first day gives the last of 42 cells, 2025-11-09.
    for (auto _ : state) benchmark::DoNotOptimize(db::daysWithEntries(from, from + 41, *d.db));
}

// The full scan the count of days used replaced, for comparison.
void BM_nDaysUsingForkGauge_scan(benchmark::State& state) {
    auto& d = diary();
    for (auto _ : state) {
        std::set<int64_t> days;
        for (auto t : fg::kMealTables) {
            std::vector<fg::DiaryEntry> rows;
            db::loadData(t, rows, *d.db);
            // The set folds the 21,912 rows into one number for each local day. Since each entry
            // stays on its own day, it ends with 1826.
            for (const auto& r : rows) days.insert(fg::localDayNumber(r.introDate));
        }
        benchmark::DoNotOptimize(days.size());
    }
}

}  // namespace

BENCHMARK(BM_report31DaysInARow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_report31DaysOverAYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_reportGridMonth)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_nDaysUsingForkGauge_scan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_todayFGS)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_givenDayFGS)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_acumWeekFGS_Sunday)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_lookingForRegisters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_dailyTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_lastWeek)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_homeScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_mealList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_diaryRedraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_calendarMonth)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_calendarMonthTogether)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_nDaysUsingForkGauge)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
