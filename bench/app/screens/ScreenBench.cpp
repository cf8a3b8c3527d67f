// Frames of the app's real screens at three phone sizes: the home screen, the diary with 30 and
// 300 entries, the chooser's food list and the calendar overlay; each steady (redrawn with
// nothing moving), during the slide that brings it in, and its first frame on a first visit. And
// the tips notebook in the middle of a page drag, the one place where masks turn with the finger.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "app/core/App.h"
#include "app/logging/V3ConcreteFood.h"
#include "app/main/StartUp.h"
#include "app/store/DbFunctions.h"
#include "app/ui/Routes.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/runtime/Engine.h"

namespace fs = std::filesystem;

namespace {

constexpr int64_t kNow = 1772701200;  // 2026-03-05 09:00 UTC, a Thursday
constexpr int64_t kFrameMs = 16;

enum ScreenId { home, diary30, diary300, foods, calendar };
const char* const kScreenNames[] = {"home", "diary30", "diary300", "foods", "calendar"};

// The whole app on the headless engine at one screen size, with a profile and the diary's
// entries of today.
class App {
  public:
    App(int width, int height, int entries) : backend_(width, height), clock_(kNow) {
        setenv("TZ", "Europe/Madrid", 1);
        tzset();
        static int serial = 0;
        docs_ = fs::path(FG_BENCH_WORK_DIR) /
                ("docs-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        fs::remove_all(docs_);
        fs::create_directories(docs_);
        eng::EngineOptions o;
        o.resourcesDir = FG_RESOURCES_DIR;
        o.documentsDir = docs_.string();
        o.headless = true;
        engine_ = std::make_unique<eng::Engine>(clock_, backend_, o);
        host_ = fg::startForkGauge(*engine_);
        fg::App& app = *fg::appOf(host_);
        app.settingsBox.set("disclaimer", true);
        app.settingsBox.set("userFGS", 40.0);
        app.settingsBox.set("foodTableName", "foodsEn");
        app.sceneState.userFGS = 40;
        const char* tables[] = {"breakfast", "lunch", "dinner", "snack", "exercise"};
        const char* names[] = {"Toast 2 slice", "Coffee with milk 1 cup", "Apple 1 unit",   "Salad 1 plate",
                               "Pasta 1 plate", "Yogurt 1 unit",          "Running 30 min", "Walking 45 min"};
        if (!app.db->sql.exec("BEGIN")) std::abort();
        for (int i = 0; i < entries; ++i) {
            const int64_t when = kNow - 3600 + i * 7;
            if (!fg::dbFunctions::insertDataTimeTravel(tables[i % 5], names[i % 8], 0.5 * (i % 9),
                                                       "assets/icons/food/apple.png", when, *app.db))
                std::abort();
        }
        if (!app.db->sql.exec("COMMIT")) std::abort();
        engine_->frame(0);
    }
    ~App() {
        host_.reset();
        engine_.reset();
        std::error_code ec;
        fs::remove_all(docs_, ec);
    }

    fg::App& app() { return *fg::appOf(host_); }
    eng::Engine& engine() { return *engine_; }
    eng::SceneManager& scenes() { return engine_->scenes(); }

    void run(int64_t ms) {
        for (int64_t t = 0; t < ms; t += kFrameMs) step();
    }
    void step() {
        clock_.advance(kFrameMs);
        engine_->frame(0);
    }

    // Opens a screen with `effect`, building it without drawing it.
    void open(ScreenId s, eng::SceneEffect effect) {
        switch (s) {
            case home:
                scenes().gotoScene("homeView", effect, 400);
                break;
            case diary30:
            case diary300:
                scenes().gotoScene("diaryView", effect, 400);
                break;
            case foods:
                scenes().gotoScene(fg::kV3ConcreteFood, effect, 400, {.var1 = "Chicken"});
                break;
            case calendar:
                scenes().showOverlay("calendar", effect == eng::SceneEffect::none
                                                     ? eng::SceneEffect::none
                                                     : eng::SceneEffect::fromTop);
                break;
        }
        scenes().applyPending();
    }
    // Whatever the screen needs under it, without drawing.
    void openBase(ScreenId s) {
        if (s == calendar) {
            scenes().gotoScene("diaryView", eng::SceneEffect::none);
        } else {
            scenes().gotoScene(s == home ? "diaryView" : "homeView", eng::SceneEffect::none);
        }
        scenes().applyPending();
    }
    void close(ScreenId s) {
        if (s == calendar) {
            scenes().hideOverlay(eng::OverlayHide::immediately);
            scenes().applyPending();
        }
    }

  private:
    eng::HeadlessBackend backend_;
    eng::VirtualClock clock_;
    fs::path docs_;
    std::unique_ptr<eng::Engine> engine_;
    std::shared_ptr<void> host_;
};

int entriesFor(ScreenId s) {
    return s == diary300 ? 300 : 30;
}

void label(benchmark::State& state) {
    state.SetLabel(std::string(kScreenNames[state.range(0)]) + " " + std::to_string(state.range(1)) + "x" +
                   std::to_string(state.range(2)));
}

// Masked groups a frame drew aside and kept, composited from what it kept, and drew straight.
void keptGroupCounters(benchmark::State& state, const eng::Renderer::KeptGroupCounts& before,
                       const eng::Renderer::KeptGroupCounts& after) {
    const double frames = double(state.iterations());
    state.counters["kept_drawn"] = double(after.drawn - before.drawn) / frames;
    state.counters["kept_reused"] = double(after.reused - before.reused) / frames;
    state.counters["straight"] = double(after.straight - before.straight) / frames;
}

// The screen redrawn with nothing moving.
void steady(benchmark::State& state) {
    const auto s = ScreenId(state.range(0));
    App a(int(state.range(1)), int(state.range(2)), entriesFor(s));
    a.openBase(s);
    a.run(600);
    a.open(s, eng::SceneEffect::none);
    a.run(1500);
    const eng::Renderer::KeptGroupCounts before = a.engine().renderer().keptGroupCounts();
    for (auto _ : state) benchmark::DoNotOptimize(a.engine().renderNow().data());
    keptGroupCounters(state, before, a.engine().renderer().keptGroupCounts());
    label(state);
}

// One frame of the slide (or, for the calendar, the drop from the top) that brings the screen in,
// each frame of the 400 ms in turn; the building of the screen is not counted.
void transition(benchmark::State& state) {
    const auto s = ScreenId(state.range(0));
    App a(int(state.range(1)), int(state.range(2)), entriesFor(s));
    a.openBase(s);
    a.run(600);
    int frameInSlide = 1000;
    eng::Renderer::KeptGroupCounts inSlides;  // over the timed frames only
    for (auto _ : state) {
        if (frameInSlide * kFrameMs >= 400) {
            state.PauseTiming();
            a.close(s);
            a.openBase(s);
            a.run(100);
            a.open(s, eng::SceneEffect::slideLeft);
            frameInSlide = 0;
            state.ResumeTiming();
        }
        const eng::Renderer::KeptGroupCounts before = a.engine().renderer().keptGroupCounts();
        a.step();
        const eng::Renderer::KeptGroupCounts after = a.engine().renderer().keptGroupCounts();
        inSlides.drawn += after.drawn - before.drawn;
        inSlides.reused += after.reused - before.reused;
        inSlides.straight += after.straight - before.straight;
        ++frameInSlide;
    }
    keptGroupCounters(state, {}, inSlides);
    label(state);
}

// A first visit in a fresh app: building the screen (counter "build_ms") and its first frame (the
// benchmark's time), with nothing of it decoded or laid out before.
void firstVisit(benchmark::State& state) {
    const auto s = ScreenId(state.range(0));
    double buildMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto a = std::make_unique<App>(int(state.range(1)), int(state.range(2)), entriesFor(s));
        a->openBase(s);
        a->run(600);
        const auto t0 = std::chrono::steady_clock::now();
        a->open(s, eng::SceneEffect::none);
        buildMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        state.ResumeTiming();
        benchmark::DoNotOptimize(a->engine().renderNow().data());
        state.PauseTiming();
        a.reset();
        state.ResumeTiming();
    }
    state.counters["build_ms"] = buildMs / double(state.iterations());
    label(state);
}

// A frame in the middle of a page drag up and to the left: the page on top cut along the fold, the
// back of the page and its shadow turned and masked, the shadows along the fold. Each iteration
// moves the finger a point and draws, so the curl is placed and drawn anew every time.
void notebookDrag(benchmark::State& state) {
    App a(int(state.range(0)), int(state.range(1)), 0);
    a.scenes().gotoScene(fg::kNotebook, eng::SceneEffect::none, 0, {.var1 = "food"});
    a.run(2600);  // the book is made and the finger hint has gone
    eng::TouchDispatcher& touches = a.engine().touches();
    touches.dispatch(eng::TouchPhase::began, {280, 300});
    for (double x = 280; x > 150; x -= 10)
        touches.dispatch(eng::TouchPhase::moved, {x, 300 - (280 - x) * 0.4});
    a.engine().renderNow();
    double x = 150;
    for (auto _ : state) {
        x = x == 150 ? 149 : 150;
        touches.dispatch(eng::TouchPhase::moved, {x, 248});
        benchmark::DoNotOptimize(a.engine().renderNow().data());
    }
    touches.dispatch(eng::TouchPhase::ended, {x, 248});
    state.SetLabel("notebook drag " + std::to_string(state.range(0)) + "x" + std::to_string(state.range(1)));
}

void sizes(benchmark::internal::Benchmark* b) {
    for (int s = home; s <= calendar; ++s)
        for (auto [w, h] : {std::pair{640, 960}, {648, 972}, {1080, 1920}}) b->Args({s, w, h});
}

}  // namespace

BENCHMARK(steady)->Apply(sizes)->Unit(benchmark::kMillisecond)->MinTime(0.3);
BENCHMARK(transition)->Apply(sizes)->Unit(benchmark::kMillisecond)->MinTime(0.3);
BENCHMARK(firstVisit)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(notebookDrag)
    ->Args({640, 960})
    ->Args({648, 972})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.3);
BENCHMARK_MAIN();
