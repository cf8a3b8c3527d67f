#include <gtest/gtest.h>

#include <thread>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/display/Rect.h"
#include "engine/display/Text.h"
#include "engine/runtime/Engine.h"

using namespace eng;

namespace {

struct Headless {
    VirtualClock clock;
    HeadlessBackend backend{640, 960};
    Engine engine{clock, backend, EngineOptions{FG_RESOURCES_DIR, "/tmp"}};

    void touch(TouchPhase phase, Point content) {
        InputEvent e;
        e.type = InputEvent::Type::touch;
        e.phase = phase;
        e.pixel = engine.screen().contentToPixel(content);
        backend.inject(e);
    }
    void key(Key k, KeyPhase p) {
        InputEvent e;
        e.type = InputEvent::Type::key;
        e.key = {k, p};
        backend.inject(e);
    }
};

struct Blank : Scene {};

struct Field : TextInputSink {
    std::string text;
    int returns = 0;
    void onText(std::string_view s) override { text += s; }
    void onBackspace() override {
        if (!text.empty()) text.pop_back();
    }
    void onReturn() override { ++returns; }
};

}  // namespace

TEST(Engine, DrawsOnlyWhenSomethingChanged) {
    Headless r;
    auto& rect = r.engine.stage().add<Rect>(10, 10);
    r.engine.frame(0);
    const long drawn = r.engine.framesDrawn();
    EXPECT_EQ(drawn, 1);
    for (int i = 0; i < 5; ++i) r.engine.frame(0);
    EXPECT_EQ(r.engine.framesDrawn(), drawn);  // idle: nothing drawn
    rect.setX(30);
    r.engine.frame(0);
    EXPECT_EQ(r.engine.framesDrawn(), drawn + 1);
    r.engine.transitionTo(rect, {.time = 100, .x = 60});
    for (int i = 0; i < 10; ++i) {
        r.clock.advance(16);
        r.engine.frame(0);
    }
    EXPECT_EQ(rect.x(), 60);
    EXPECT_EQ(r.engine.framesDrawn(), drawn + 8);  // seven moving frames, the last one lands
}

// A text scaled in frame after frame is drawn from one layout for every scale while it moves; the
// frame after the pulse ends is drawn once more, exactly, and then the engine is idle again.
TEST(Engine, AScaledTextIsDrawnOnceMoreWhenItComesToRestAndThenNothing) {
    Headless r;
    auto& label = r.engine.stage().add<Text>("Calendar", "Bariol", 18);
    label.setPosition(160, 240);
    r.engine.frame(0);
    r.engine.transitionTo(label, {.time = 160, .xScale = 1.4, .yScale = 1.4});
    long drawn = r.engine.framesDrawn();
    int moving = 0;
    for (int i = 0; i < 10; ++i) {
        r.clock.advance(16);
        r.engine.frame(0);
        moving += r.engine.framesDrawn() > drawn;
        drawn = r.engine.framesDrawn();
    }
    EXPECT_EQ(moving, 10);
    EXPECT_DOUBLE_EQ(label.xScale(), 1.4);
    // The last moving frame was drawn from the scalable layout: one more, and then nothing.
    r.engine.frame(0);
    EXPECT_EQ(r.engine.framesDrawn(), drawn + 1);
    for (int i = 0; i < 5; ++i) r.engine.frame(0);
    EXPECT_EQ(r.engine.framesDrawn(), drawn + 1);
}

TEST(Engine, ASceneChangeAskedInATouchHandlerHappensAfterTheHandlerAndInTheSameFrame) {
    Headless r;
    r.engine.scenes().registerScene("a", [] { return std::make_unique<Blank>(); });
    r.engine.scenes().registerScene("b", [] { return std::make_unique<Blank>(); });
    r.engine.scenes().gotoScene("a");
    auto& button = r.engine.scenes().currentScene()->view().add<Rect>(100, 100);
    button.setPosition(160, 240);
    std::string seenInHandler;
    button.setTouchListener([&](const TouchEvent& e) {
        r.engine.scenes().gotoScene("b");
        seenInHandler = r.engine.scenes().currentSceneName();
        e.target->removeSelf();  // and the button removes itself while its handler runs
        return true;
    });
    r.touch(TouchPhase::began, {160, 240});
    r.engine.frame(0);
    EXPECT_EQ(seenInHandler, "a");
    EXPECT_EQ(r.engine.scenes().currentSceneName(), "b");
}

TEST(Engine, AnUnhandledBackKeyLeavesAndAHandledOneDoesNot) {
    Headless r;
    std::vector<std::string> seen;
    bool handle = true;
    r.engine.keys().addListener([&](const KeyEvent& e) {
        seen.push_back(std::to_string(int(e.key)) + (e.phase == KeyPhase::down ? "down" : "up"));
        return handle;
    });
    r.key(Key::volumeUp, KeyPhase::down);
    r.key(Key::back, KeyPhase::down);
    r.key(Key::back, KeyPhase::up);
    r.engine.frame(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"1down", "0down", "0up"}));
    EXPECT_FALSE(r.engine.quitting());
    handle = false;
    r.key(Key::volumeDown, KeyPhase::down);  // an unhandled volume key changes nothing
    r.engine.frame(0);
    EXPECT_FALSE(r.engine.quitting());
    r.key(Key::back, KeyPhase::up);
    r.engine.frame(0);
    EXPECT_TRUE(r.engine.quitting());
}

TEST(Engine, TypedTextGoesToTheFocusedFieldAndBackspaceIsTheBackKeyOtherwise) {
    Headless r;
    int backs = 0;
    r.engine.keys().addListener([&](const KeyEvent& e) {
        if (e.key == Key::back && e.phase == KeyPhase::down) ++backs;
        return true;
    });
    auto field = std::make_shared<Field>();
    r.engine.focusTextInput(field);
    EXPECT_TRUE(r.backend.textInputOn());
    auto inject = [&](InputEvent::Type t, const std::string& text = "") {
        InputEvent e;
        e.type = t;
        e.text = text;
        r.backend.inject(e);
    };
    inject(InputEvent::Type::text, "120");
    inject(InputEvent::Type::text, ",5 é");
    inject(InputEvent::Type::text, "!");
    inject(InputEvent::Type::backspace);
    inject(InputEvent::Type::enter);
    r.engine.frame(0);
    EXPECT_EQ(field->text, "120,5 é");  // UTF-8 passed whole; one backspace removed the "!"
    EXPECT_EQ(field->returns, 1);
    EXPECT_EQ(backs, 0);

    field.reset();  // the field goes away: text input stops, backspace is the back key again
    inject(InputEvent::Type::backspace);
    r.engine.frame(0);
    EXPECT_FALSE(r.backend.textInputOn());
    EXPECT_EQ(backs, 1);
}

TEST(Engine, WorkPostedFromAnotherThreadRunsInTheFrame) {
    Headless r;
    int ran = 0;
    std::thread worker([&] { r.engine.mainQueue().post([&] { ++ran; }); });
    worker.join();
    EXPECT_EQ(ran, 0);
    r.engine.frame(0);
    EXPECT_EQ(ran, 1);
}

TEST(Engine, AResizeLetterboxesTheNewWindow) {
    Headless r;
    InputEvent e;
    e.type = InputEvent::Type::resize;
    e.width = 1080;
    e.height = 1920;
    r.backend.inject(e);
    r.engine.frame(0);
    EXPECT_EQ(r.engine.screen().scale(), 3.375);
    EXPECT_EQ(r.engine.lastFrame().width(), 1080);
    EXPECT_DOUBLE_EQ(r.engine.screen().screenOriginY(), -150 / 3.375);
}

namespace {

// A screen with one button over the whole screen, which counts its taps and on each starts a
// timer through the scene that touches the scene's own state: the pattern that once fired into a
// destroyed scene.
struct Counting : Scene {
    int* taps;
    int* timersFired;
    int* aliveScenes;
    bool leaveOnTap = false;
    int state = 0;  // written by the timer: freed memory under ASan if the scene were gone
    Counting(int* t, int* f, int* a) : taps(t), timersFired(f), aliveScenes(a) { ++*aliveScenes; }
    ~Counting() override { --*aliveScenes; }
    void create(const SceneParams&) override {
        auto& button = view().add<Rect>(320, 480);
        button.setPosition(160, 240);
        button.setTapListener([this](const TapEvent&) {
            ++*taps;
            after(1000, [this] {
                ++state;
                ++*timersFired;
            });
            return true;
        });
    }
};

struct TwoScenes : Headless {
    int tapsA = 0, tapsB = 0, firedA = 0, firedB = 0, alive = 0;
    TwoScenes() {
        engine.scenes().registerScene("a",
                                      [this] { return std::make_unique<Counting>(&tapsA, &firedA, &alive); });
        engine.scenes().registerScene("b",
                                      [this] { return std::make_unique<Counting>(&tapsB, &firedB, &alive); });
        engine.scenes().gotoScene("a");
        engine.frame(0);
    }
    void tap(Point p) {
        touch(TouchPhase::began, p);
        run(16);
        touch(TouchPhase::ended, p);
        run(16);
    }
    void run(int64_t ms) {
        for (int64_t t = 0; t < ms; t += 16) {
            clock.advance(16);
            engine.frame(0);
        }
    }
};

}  // namespace

TEST(Engine, ALeavingSceneTakesNoTapsAndItsTimersDieWithIt) {
    TwoScenes w;
    w.tap({100, 100});  // a timer of "a" under way
    w.engine.scenes().gotoScene("b", SceneEffect::slideLeft, 400);
    // "a" still shows for most of the slide; taps on it during the slide reach nobody of "a".
    for (int i = 0; i < 8; ++i) {
        w.run(16);
        w.tap({20, 240});  // still on "a" for the first part of the slide
    }
    EXPECT_EQ(w.tapsA, 1);
    w.run(2000);
    EXPECT_EQ(w.alive, 1) << "\"a\" was destroyed at the end of the slide";
    EXPECT_EQ(w.firedA, 0) << "the timer of a scene that is gone never fires";
    // "b" took the taps that landed on it as it slid in, and its timers ran.
    EXPECT_EQ(w.firedB, w.tapsB);
}

TEST(Engine, InputAfterASceneChangeRequestWaitsForTheChangeAndTouchesUnderWayEnd) {
    TwoScenes w;
    auto& back = w.engine.stage().add<Rect>(40, 40);  // a stage button, as the chrome's back button
    back.setPosition(20, 20);
    std::vector<std::string> log;
    back.setTouchListener([&](const TouchEvent& e) {
        if (e.phase == TouchPhase::began) {
            w.engine.touches().setFocus(e.target);
            log.push_back("began");
        } else if (e.phase == TouchPhase::cancelled) {
            log.push_back("cancelled");
        } else if (e.phase == TouchPhase::ended) {
            log.push_back("ended");
        }
        return true;
    });
    w.engine.keys().addListener([&](const KeyEvent& e) {
        if (e.phase == KeyPhase::up) w.engine.scenes().gotoScene("b");
        return true;
    });
    // The finger is down on the stage button when a key asks for a change; a tap on "a" arrives
    // in the same batch of input, after the key.
    w.touch(TouchPhase::began, {20, 20});
    w.run(16);
    w.key(Key::back, KeyPhase::down);
    w.key(Key::back, KeyPhase::up);
    w.touch(TouchPhase::began, {200, 300});
    w.touch(TouchPhase::ended, {200, 300});
    w.engine.frame(0);
    EXPECT_EQ(w.engine.scenes().currentSceneName(), "b");
    EXPECT_EQ(w.tapsA, 0) << "the tap came after the change was asked: it is not the leaving scene's";
    w.run(16);
    EXPECT_EQ(w.tapsB, 1) << "it reaches the scene that comes in, once the change is made";
    EXPECT_EQ(log, (std::vector<std::string>{"began", "cancelled"}));
    w.touch(TouchPhase::ended, {20, 20});  // the end of a touch the change cancelled goes nowhere
    w.run(16);
    EXPECT_EQ(log.size(), 2u);
}

TEST(Engine, TypingDoesNotReachAFieldOfALeavingScene) {
    Headless r;
    struct FieldAt : Field {
        const Node* node = nullptr;
        const Node* inputNode() const override { return node; }
    };
    auto sink = std::make_shared<FieldAt>();
    r.engine.scenes().registerScene("a", [&] {
        struct A : Scene {
            FieldAt* f;
            explicit A(FieldAt* f) : f(f) {}
            void create(const SceneParams&) override { f->node = &view().add<Rect>(100, 30); }
        };
        return std::make_unique<A>(sink.get());
    });
    r.engine.scenes().registerScene("b", [] { return std::make_unique<Blank>(); });
    r.engine.scenes().gotoScene("a");
    r.engine.frame(0);
    r.engine.focusTextInput(sink);
    InputEvent typed;
    typed.type = InputEvent::Type::text;
    typed.text = "12";
    r.backend.inject(typed);
    r.engine.frame(0);
    EXPECT_EQ(sink->text, "12");
    r.engine.scenes().gotoScene("b", SceneEffect::slideLeft, 400);
    r.engine.frame(0);
    typed.text = ".5";
    r.backend.inject(typed);
    InputEvent enter;
    enter.type = InputEvent::Type::enter;
    r.backend.inject(enter);
    r.engine.frame(0);
    EXPECT_EQ(sink->text, "12");
    EXPECT_EQ(sink->returns, 0);
}
