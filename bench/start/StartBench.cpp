// Start to first frame of the app headless and of the stack's floor (SDL started, one Pango
// text drawn into a 640 x 960 surface), run one after the other in each iteration so that both
// see the same machine. The time is the app's, from the spawn to the moment its first frame was
// drawn (the line "frame 1" that --trace-frames writes on stderr; the floor writes the same);
// the counters give the floor's, the ratio, the CPU of each child over its whole run (wait4,
// the child's own, not this process's) and each one's peak memory. firstStart starts from an
// empty documents folder every time (the first run: the defaults and the database's tables are
// written); laterStart from the folder of a person who has made a profile (the home screen).
// Everything is written under the build tree.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct Run {
    double firstFrameMs = 0, cpuMs = 0, maxRssMb = 0;
    bool ok = false;
};

Run spawnAndWait(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    Run r;
    int out[2];
    if (::pipe(out) != 0) return r;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, out[1], 2);
    posix_spawn_file_actions_addclose(&files, out[0]);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return r;
    }
    // Read to the end, so the child never waits on a full pipe; the first frame is when its line came.
    std::string said;
    bool drawn = false;
    char buf[4096];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) {
        said.append(buf, size_t(n));
        if (!drawn && said.find("frame 1\n") != std::string::npos) {
            drawn = true;
            r.firstFrameMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        }
    }
    ::close(out[0]);
    int status = 0;
    struct rusage ru {};
    if (wait4(pid, &status, 0, &ru) != pid) return r;
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    r.cpuMs = ms(ru.ru_utime) + ms(ru.ru_stime);
    r.maxRssMb = double(ru.ru_maxrss) / 1024.0;
    r.ok = drawn && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

std::vector<std::string> appArgs(const fs::path& docs) {
    return {FG_APP_BINARY,    "--headless",  "--trace-frames", "--resources",
            FG_RESOURCES_DIR, "--documents", docs.string()};
}

// The documents of a person who has made a profile: a first start's, with the profile's settings.
bool makeReturningUser(const fs::path& docs) {
    const fs::path quit = docs.parent_path() / "quit.txt";
    std::ofstream(quit) << "wait 200\nquit\n";
    std::vector<std::string> args = appArgs(docs);
    args.insert(args.end(), {"--script", quit.string()});
    if (!spawnAndWait(args).ok) return false;
    nlohmann::json settings;
    std::ifstream(docs / "settings") >> settings;
    settings.update({{"disclaimer", true},
                     {"userFGS", 40},
                     {"dedoDiario", true},
                     {"bocataCalendar", true},
                     {"bocataStarter", true},
                     {"foodTableName", "foodsEn"},
                     {"userDefinedLanguage", "en"},
                     {"tipsEnabled", false}});
    std::ofstream(docs / "settings") << settings.dump();
    return true;
}

void start(benchmark::State& state, bool first) {
    const fs::path docs = fs::path(FG_BENCH_WORK_DIR) / (first ? "first" : "later") / "documents";
    fs::remove_all(docs.parent_path());
    fs::create_directories(docs);
    if (!first && !makeReturningUser(docs)) state.SkipWithError("the app did not start");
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
            state.SkipWithError("a child failed or drew no frame");
            break;
        }
        state.SetIterationTime(a.firstFrameMs / 1e3);
        app.firstFrameMs += a.firstFrameMs, app.cpuMs += a.cpuMs;
        app.maxRssMb = std::max(app.maxRssMb, a.maxRssMb);
        floor.firstFrameMs += f.firstFrameMs, floor.cpuMs += f.cpuMs;
        floor.maxRssMb = std::max(floor.maxRssMb, f.maxRssMb);
        ++n;
    }
    if (n == 0) return;
    state.counters["floor_ms"] = floor.firstFrameMs / n;
    state.counters["ratio"] = app.firstFrameMs / floor.firstFrameMs;
    state.counters["app_cpu_ms"] = app.cpuMs / n;
    state.counters["floor_cpu_ms"] = floor.cpuMs / n;
    state.counters["cpu_ratio"] = app.cpuMs / floor.cpuMs;
    state.counters["app_rss_MB"] = app.maxRssMb;
    state.counters["floor_rss_MB"] = floor.maxRssMb;
    state.counters["rss_ratio"] = app.maxRssMb / floor.maxRssMb;
    fs::remove_all(docs.parent_path());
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
