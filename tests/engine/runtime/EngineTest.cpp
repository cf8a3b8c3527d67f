#include <gtest/gtest.h>

#include <thread>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/display/Rect.h"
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
