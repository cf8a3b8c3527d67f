/*
 * Times the drawing of one frame and a whole start of the app. One benchmark builds a fixed scene
 * of rectangles, images, texts and a masked group, then draws it repeatedly through one renderer
 * into one pixel buffer. The other runs the app binary as a child process in each iteration and
 * waits for it to end.
 */
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Rect.h"
#include "engine/display/Text.h"
#include "engine/render/Renderer.h"

extern char** environ;

namespace {

using namespace eng;

// A busy screen: a dozen images, thirty texts and a masked group of stripes.
void buildBusyScreen(Group& root) {
    root.add<Rect>(320, 480, Color::rgb255(245, 245, 245)).setPosition(160, 240);
    for (int i = 0; i < 12; ++i) {
        auto& img = root.add<Image>(i % 2 ? "demo/badge blue.png" : "demo/badge green.png", 48, 48);
        // Six images to a row: image 7 lands at x = 30 + 1 * 52 = 82 and y = 60 + 1 * 60 = 120.
        img.setPosition(30 + (i % 6) * 52, 60 + (i / 6) * 60);
        if (i < 2) img.setRotation(15 + i * 30.0);  // a couple turned, like the page curl's shadows
    }
    for (int i = 0; i < 30; ++i) {
        auto& t = root.add<Text>("Breakfast item " + std::to_string(i) + ": 12% of today", "Bariol", 14);
        t.setPosition(160, 190 + i * 9.5);
    }
    auto& masked = root.add<Group>();
    masked.setPosition(160, 300);
    for (int i = 0; i < 10; ++i) {
        masked.add<Rect>(200, 16, i % 2 ? Color::rgb255(255, 170, 60) : Color::rgb255(230, 80, 90))
            .setPosition(0, -80 + i * 16);
    }
    masked.setMask(makeMask("demo/round mask.png"));
}

void fullFrame(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    Renderer renderer(FG_DEMO_DIR);
    DisplayContext ctx;
    ctx.measurer = &renderer;
    ctx.images = &renderer;
    Group root(&ctx);
    buildBusyScreen(root);
    const Letterbox screen(w, h);
    PixelBuffer frame(w, h);
    renderer.render(root, screen, frame);  // first frame decodes the images and shapes the texts
    for (auto _ : state) {
        renderer.render(root, screen, frame);
        // Keeps the optimizer from treating the drawn pixels as unused.
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(fullFrame)->Args({640, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// The app binary, headless, from exec to its first frame drawn and its exit.
void headlessStart(benchmark::State& state) {
    const std::string docs = "/tmp/forkgauge-bench-docs";
    std::vector<std::string> args{FG_APP_BINARY,    "--headless",  "--resources",
                                  FG_RESOURCES_DIR, "--documents", docs};
    // These pointers lead into the strings of args, so args must stay alive and unchanged until
    // the last spawn; the null entry ends the list.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        pid_t pid = -1;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the app binary");
            break;
        }
        int status = 0;
        // The wait puts the child's whole run inside the timed iteration and reaps it before the
        // next one starts.
        waitpid(pid, &status, 0);
    }
}
BENCHMARK(headlessStart)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
