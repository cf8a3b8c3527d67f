// From exec to the first frame drawn and the exit, of the app headless and of the stack's floor
// (SDL started, one Pango text drawn), run one after the other in each iteration so that both see
// the same machine. The time is the app's wall time; the counters give the floor's, the ratio,
// the CPU of each child and each one's peak memory.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct Run {
    double wallMs = 0, cpuMs = 0, maxRssMb = 0;
    bool ok = false;
};

Run spawnAndWait(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    Run r;
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return r;
    int status = 0;
    struct rusage ru {};
    if (wait4(pid, &status, 0, &ru) != pid) return r;
    r.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    r.cpuMs = ms(ru.ru_utime) + ms(ru.ru_stime);
    r.maxRssMb = double(ru.ru_maxrss) / 1024.0;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

std::vector<std::string> appArgs(const fs::path& docs) {
    return {FG_APP_BINARY, "--headless", "--resources", FG_RESOURCES_DIR, "--documents", docs.string()};
}

// first: every iteration starts from an empty documents folder (the first start, which writes the
// defaults and the database's tables); otherwise from one the first start left (a later start).
void start(benchmark::State& state, bool first) {
    const fs::path docs = fs::path(FG_BENCH_WORK_DIR) / (first ? "first" : "later");
    fs::remove_all(docs);
    fs::create_directories(docs);
    if (!first && !spawnAndWait(appArgs(docs)).ok) state.SkipWithError("the app did not start");
    Run app, floor;
    double n = 0;
    for (auto _ : state) {
        if (first) {
            fs::remove_all(docs);
            fs::create_directories(docs);
        }
        const Run f = spawnAndWait({FG_FLOOR_BINARY});
        const Run a = spawnAndWait(appArgs(docs));
        if (!f.ok || !a.ok) {
            state.SkipWithError("a child failed");
            break;
        }
        state.SetIterationTime(a.wallMs / 1e3);
        app.wallMs += a.wallMs, app.cpuMs += a.cpuMs, app.maxRssMb = std::max(app.maxRssMb, a.maxRssMb);
        floor.wallMs += f.wallMs, floor.cpuMs += f.cpuMs,
            floor.maxRssMb = std::max(floor.maxRssMb, f.maxRssMb);
        ++n;
    }
    if (n == 0) return;
    state.counters["floor_ms"] = floor.wallMs / n;
    state.counters["ratio"] = app.wallMs / floor.wallMs;
    state.counters["app_cpu_ms"] = app.cpuMs / n;
    state.counters["floor_cpu_ms"] = floor.cpuMs / n;
    state.counters["app_rss_MB"] = app.maxRssMb;
    state.counters["floor_rss_MB"] = floor.maxRssMb;
    state.counters["rss_ratio"] = app.maxRssMb / floor.maxRssMb;
    fs::remove_all(docs);
}

void firstStart(benchmark::State& state) {
    start(state, true);
}
void laterStart(benchmark::State& state) {
    start(state, false);
}

}  // namespace

BENCHMARK(firstStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(laterStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_MAIN();
