/*
 * Runs small scripts against a real engine on a headless backend and a virtual clock, and checks
 * their effect on the screen, the input handlers and the result. Each test builds a Journey, which
 * opens the "board" scene and draws one frame, then passes script text to the runner and compares
 * the exit code and message. What the scripts did is read back from recorded touches and key
 * counts, from the clock, or from pixels of the PNG files that shot wrote.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/display/Rect.h"
#include "engine/display/Text.h"
#include "engine/script/ScriptRunner.h"

using namespace eng;

namespace {

// A screen with a red button that turns green when tapped, a label, and a second scene.
struct Board : Scene {
    std::vector<std::string>* log;
    explicit Board(std::vector<std::string>* l) : log(l) {}
    void create(const SceneParams&) override {
        auto& button = view().add<Rect>(100, 100, Color::rgb255(255, 0, 0));
        button.setPosition(160, 240);
        auto& label = view().add<Text>("Waiting", "Bariol", 20);
        label.setPosition(160, 400);
        auto hl = handleOf(label);
        auto hb = handleOf(button);
        button.setTapListener([hl, hb](const TapEvent&) {
            hb->setFill(Color::rgb255(0, 255, 0));
            hl->setText("Tapped");
            return true;
        });
        button.setTouchListener([this](const TouchEvent& e) {
            // Indexed by the integer value of the phase, so the order of the names has to match
            // the order of the TouchPhase enumerators.
            const char* p[] = {"began", "moved", "ended", "cancelled"};
            log->push_back(std::string(p[int(e.phase)]) + " " + std::to_string(int(e.x)));
            return true;
        });
        auto& hidden = view().add<Text>("Secret", "Bariol", 20);
        hidden.setPosition(160, 100);
        // The label stays in the tree but does not show, so neither expect-text nor tap-text may
        // find it.
        hidden.setVisible(false);
        view().add<Text>("Far away", "Bariol", 20).setPosition(1000, 100);
        // Keep this label the last child of the view: Journey finds it by that position to attach
        // the listener that leads to the next scene.
        auto& next = view().add<Text>("Go on please", "Bariol", 20);
        next.setPosition(160, 40);
        next.setTapListener([](const TapEvent&) { return true; });
    }
};

struct Journey {
    VirtualClock clock;
    HeadlessBackend backend{640, 960};
    Engine engine{clock, backend, EngineOptions{FG_RESOURCES_DIR, "/tmp"}};
    ScriptRunner runner{engine, backend, clock};
    std::vector<std::string> touches;
    int backKeys = 0;

    Journey() {
        engine.scenes().registerScene("board", [this] { return std::make_unique<Board>(&touches); });
        engine.scenes().registerScene("next", [] { return std::make_unique<Scene>(); });
        engine.scenes().gotoScene("board");
        // The label "Go on please" leads to the next scene.
        Group& v = engine.scenes().currentScene()->view();
        // This takes the place of the listener that Board gave the label, which only returns true.
        // The index relies on the label being added last in Board::create.
        v.child(v.numChildren() - 1).setTapListener([this](const TapEvent&) {
            engine.scenes().gotoScene("next", SceneEffect::slideLeft, 400);
            return true;
        });
        engine.keys().addListener([this](const KeyEvent& e) {
            if (e.key == Key::back) ++backKeys;
            return true;
        });
        engine.frame(0);
    }
};

std::filesystem::path scratch(const std::string& name) {
    // The folder lies under the build directory and is created with its parents if needed. Files
    // of an earlier run stay there until a shot writes over them.
    auto dir = std::filesystem::path(FG_BINARY_DIR) / "script-test" / name;
    std::filesystem::create_directories(dir);
    return dir;
}

// Reads one pixel of a PNG file as bytes.
std::array<int, 3> pngPixel(const std::string& file, int x, int y) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    // Stays at -1 if the file cannot be read. No colour byte has that value, so a missing picture
    // fails the comparison and cannot pass for black.
    std::array<int, 3> out{-1, -1, -1};
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(s);
        // The stride is in bytes, so the row is found on the byte pointer first; only then is it
        // read as 32-bit pixels, where x counts whole pixels.
        const auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
        const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
        // Cairo keeps red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so 0xffff0000
        // gives {255, 0, 0}. The top byte is left out.
        out = {int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)};
    }
    // Needed on the failure path too: cairo returns a surface object even when the file could not
    // be loaded.
    cairo_surface_destroy(s);
    return out;
}

}  // namespace

TEST(ScriptRunner, ATapChangesTheScreenAndTheShotShowsIt) {
    Journey j;
    const std::string before = (scratch("tap") / "before.png").string();
    const std::string after = (scratch("tap") / "after tap.png").string();  // a blank in the name
    const auto r = j.runner.run("# a comment, then a blank line\n\nexpect-text Waiting\nshot " + before +
                                "\ntap 160 240\nexpect-text Tapped\nshot " + after + "\n");
    ASSERT_EQ(r.exitCode, 0) << r.message;
    using RGB = std::array<int, 3>;
    EXPECT_EQ(pngPixel(before, 320, 480), (RGB{255, 0, 0}));  // content (160, 240) at scale 2
    EXPECT_EQ(pngPixel(after, 320, 480), (RGB{0, 255, 0}));
    EXPECT_EQ(pngPixel(after, 10, 10), (RGB{255, 255, 255}));
    // The button is 100 wide around x = 160, so it ends at content 210, which is pixel 420. Pixel
    // 430 is ten beyond it.
    EXPECT_EQ(pngPixel(after, 320 + 110, 480), (RGB{255, 255, 255}));  // just right of the button
}

TEST(ScriptRunner, TapTextDragKeyAndWaitDriveTheEngine) {
    Journey j;
    // "Go on" is only part of the label "Go on please", so tap-text matches a piece of the text.
    // The scene's name changes when the slide starts, so expect-scene next holds both before and
    // after the 400 ms wait.
    const auto r = j.runner.run(
        "drag 140 240 180 250 64\nkey back\ntap-text Go on\nexpect-scene next\nwait 400\n"
        "expect-scene next\n");
    ASSERT_EQ(r.exitCode, 0) << r.message;
    ASSERT_GE(j.touches.size(), 3u);
    EXPECT_EQ(j.touches.front(), "began 140");
    EXPECT_EQ(j.touches.back(), "ended 180");
    EXPECT_EQ(j.touches.size(), 6u);  // began, four moves of 16 ms, ended
    EXPECT_EQ(j.backKeys, 2);         // down and up
}

TEST(ScriptRunner, BadLinesAndFailedExpectationsStopTheRunWithTheLineAndTheReason) {
    struct Case {
        const char* script;
        // 2 stands for a line that cannot be carried out, 1 for a screen that does not show what
        // the line asks for, and 0 for a run that ended well. In the last case quit ends the run
        // before the failing line is reached.
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {"wait 10\nfly away\n", 2, "script line 2: unknown command \"fly\""},
        {"tap 10\n", 2, "script line 1: tap needs X Y"},
        {"tap ten 20\n", 2, "script line 1: tap needs X Y"},
        {"drag 1 2 3 4\n", 2, "script line 1: drag needs X1 Y1 X2 Y2 MS"},
        {"wait -5\n", 2, "script line 1: wait needs MS"},
        {"wait 10\nwait nan\n", 2, "script line 2: wait needs MS"},
        {"wait inf\n", 2, "script line 1: wait needs MS"},
        {"wait 1e300\n", 2, "script line 1: wait needs MS"},
        {"tap nan nan\n", 2, "script line 1: tap needs X Y"},
        {"tap 1e300 20\n", 2, "script line 1: tap needs X Y"},
        {"drag 1 2 3 4 1e9\n", 2, "script line 1: drag needs X1 Y1 X2 Y2 MS"},
        {"key home\n", 2, "script line 1: unknown key \"home\" (back, volumeUp or volumeDown)"},
        {"type hello\n", 2, "script line 1: type: no text field has the focus"},
        {"shot picture.jpg\n", 2, "script line 1: shot needs FILE.png"},
        {"shot /no/such/folder/x.png\n", 2, "script line 1: cannot write /no/such/folder/x.png"},
        {"expect-text Waiting\nexpect-text Nowhere\n", 1,
         "script line 2: expected a visible text containing \"Nowhere\"; none shows"},
        {"expect-text Secret\n", 1,
         "script line 1: expected a visible text containing \"Secret\"; none shows"},
        {"expect-text Far away\n", 1,
         "script line 1: expected a visible text containing \"Far away\"; none shows"},
        {"expect-scene next\n", 1, "script line 1: expected scene \"next\", but it is \"board\""},
        {"tap-text Secret\n", 1, "script line 1: no visible text contains \"Secret\""},
        {"quit\nexpect-text Nowhere\n", 0, ""},
    };
    for (const auto& c : cases) {
        // A new Journey for every script, so that no case sees the scene, the clock or the focus
        // an earlier one left behind.
        Journey j;
        const auto r = j.runner.run(c.script);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.script;
        EXPECT_EQ(r.message, c.message) << c.script;
    }
}

TEST(ScriptRunner, TypeGoesToTheFocusedFieldAndAMissingFileIsReported) {
    struct Field : TextInputSink {
        std::string text;
        void onText(std::string_view s) override { text += s; }
        void onBackspace() override {}
        void onReturn() override {}
    };
    Journey j;
    // The test has to hold on to the field, as the engine drops the focus once its last owner lets
    // go.
    auto field = std::make_shared<Field>();
    j.engine.focusTextInput(field);
    const auto r = j.runner.run("type 72,5 kg\n");
    EXPECT_EQ(r.exitCode, 0) << r.message;
    // The rest of the line is typed as it stands, with its comma and the blank inside it.
    EXPECT_EQ(field->text, "72,5 kg");
    const auto missing = j.runner.runFile("/no/such/script.txt");
    EXPECT_EQ(missing.exitCode, 2);
    // No line was run, so the message has no "script line" in front, but the exit code is 2 as for
    // a bad line.
    EXPECT_EQ(missing.message, "cannot read script /no/such/script.txt");
}

TEST(ScriptRunner, ALongWaitJumpsTheIdleClockButEveryTimerStillFiresOnTime) {
    Journey j;
    std::vector<int64_t> firedAt;
    Group& stage = j.engine.stage();
    // The delays run from one second to 4 * 10^11 ms. The last is far beyond what 32 bits can
    // hold, so times have to stay 64-bit all the way through.
    const int64_t due[] = {1'000, 90'000, 86'400'000, 400'000'000'000};
    // The timers hang on the stage and not on the board scene, so they do not depend on which
    // scene is showing.
    for (int64_t at : due) j.engine.after(stage, at, [&] { firedAt.push_back(j.clock.millis()); });
    const int64_t start = j.clock.millis();
    const auto r = j.runner.run("wait 1e12\n");  // frame by frame, 6 * 10^10 frames: it would never end
    EXPECT_EQ(r.exitCode, 0) << r.message;
    // The wait is a whole number of frames, 10^12 / 16 = 62,500,000,000, so the clock has to end
    // on it exactly, with nothing left over from the jumps.
    EXPECT_EQ(j.clock.millis() - start, 1'000'000'000'000);
    ASSERT_EQ(firedAt.size(), 4u);
    // Each fired in the frame it fell due (frames are 16 ms).
    for (size_t i = 0; i < 4; ++i) {
        // In steps of 16 ms from start, the 1,000 ms timer is not yet due at 992 and fires at
        // 1,008, inside the allowed range of 1,000 up to but not including 1,016. A jump that went
        // past a due time would break the upper bound.
        EXPECT_GE(firedAt[i] - start, due[i]);
        EXPECT_LT(firedAt[i] - start, due[i] + ScriptRunner::kFrameMs);
    }
}
