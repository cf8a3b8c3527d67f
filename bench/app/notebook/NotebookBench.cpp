// A frame of the tips notebook in the middle of a page drag, the one screen where masks turn with
// the finger: the page on top cut along the fold, the back of the page and its shadow masked and
// turned, the shadows along the fold. The whole app runs headless at the screen's size in pixels.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "../../../tests/app/support/AppHarness.h"
#include "app/ui/Routes.h"

namespace {

constexpr int64_t kNow = 1772445600;  // 2026-03-02 10:00 UTC

struct OpenNotebook {
    std::filesystem::path folder;
    std::unique_ptr<fgtest::AppHarness> harness;

    OpenNotebook(int width, int height) {
        folder = std::filesystem::temp_directory_path() /
                 ("fg-notebook-bench-" + std::to_string(std::random_device{}()));
        harness = std::make_unique<fgtest::AppHarness>(folder, kNow, "en", "en", width, height);
        fg::App& app = harness->app();
        app.settingsBox.set("disclaimer", true);
        app.settingsBox.set("userFGS", 40.0);
        app.sceneState.userFGS = 40;
        app.gotoScene("homeView");
        harness->wait(100);
        app.gotoScene(fg::kNotebook, eng::SceneEffect::none, 0, {"food"});
        harness->wait(2600);  // the book is made and the finger hint has gone
        // Half way through a drag up and to the left: every curl image shows.
        harness->script().press({280, 300});
        harness->script().moveTo({150, 250}, 320);
    }
    ~OpenNotebook() {
        harness.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

// Each iteration moves the finger a point and draws the frame that follows, so the curl is placed
// and drawn anew every time.
void BM_notebookDragFrame(benchmark::State& state) {
    OpenNotebook book(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    eng::ScriptRunner& finger = book.harness->script();
    double x = 150;
    for (auto _ : state) {
        x = x == 150 ? 149 : 150;
        finger.moveTo({x, 250}, 0);
    }
    finger.release();
}
BENCHMARK(BM_notebookDragFrame)->Args({640, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
