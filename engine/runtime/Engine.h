#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/display/DisplayContext.h"
#include "engine/display/Group.h"
#include "engine/display/Letterbox.h"
#include "engine/display/TouchDispatcher.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Backend.h"
#include "engine/runtime/TextInputSink.h"
#include "engine/scene/KeyEvent.h"
#include "engine/scene/SceneManager.h"

namespace eng {

// Facts of the device and the run, from the command line or the platform.
struct EngineOptions {
    std::string resourcesDir;
    std::string documentsDir;
    std::string interfaceLanguage = "en";  // two-letter codes
    std::string localeLanguage = "en";
    bool headless = false;     // no window: recording services stand in for the desktop's
    bool traceFrames = false;  // "forkgauge: frame N" on stderr for every frame drawn
};

// Everything a running app has: the stage and its scenes, transitions and timers, touches, keys,
// text input, the clock and the queue from other threads, and the frame loop that ties them.
//
// One frame, always in this order: take the backend's input, dispatch it, tick transitions and
// timers, run the work queued from other threads, apply the scene changes asked for meanwhile,
// free what was removed, and draw, but only when something changed. Input that arrives after a
// handler has asked for a scene change waits for the next frame, when the change has been made:
// it never reaches the scene that is leaving. A scene change ends every touch under way.
class Engine {
  public:
    Engine(Clock& clock, Backend& backend, EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Group& stage() { return stage_; }
    SceneManager& scenes() { return *scenes_; }
    Animator& animator() { return animator_; }
    TouchDispatcher& touches() { return touches_; }
    KeyDispatcher& keys() { return keys_; }
    const Letterbox& screen() const { return screen_; }
    Clock& clock() { return clock_; }
    MainThreadQueue& mainQueue() { return queue_; }
    const EngineOptions& options() const { return options_; }
    Renderer& renderer() { return renderer_; }

    TransitionId transitionTo(Node& target, TransitionSpec motion) {
        return animator_.transitionTo(target, std::move(motion));
    }
    // Every timer has an owner: a scene's view (or Scene::after), an object of it, or something
    // on the stage for a timer that outlives scenes. It does not fire once the owner is removed.
    TimerId after(const Node& owner, int64_t ms, std::function<void()> fn) {
        return animator_.after(owner, ms, std::move(fn));
    }

    // The one object that gets typed text; the backend's text input runs while it is alive.
    void focusTextInput(std::weak_ptr<TextInputSink> sink);
    void clearTextInput();
    bool hasTextInput() const { return !textSink_.expired(); }

    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }
    // Marks the run as failed: the launcher ends the process with `code` (non-zero) however the
    // run ends, after the person has been told why.
    void fail(int code) { exitCode_ = code; }
    int exitCode() const { return exitCode_; }

    // One pass of the loop (see above). waitMs as for Backend::pollInput.
    void frame(int waitMs);
    // Frames until quit(): sleeps in the backend while nothing moves and no timer is due.
    void run();
    // Draws now whatever the state, for a screenshot.
    const PixelBuffer& renderNow();
    const PixelBuffer& lastFrame() const { return frame_; }
    // How many frames were actually drawn (an idle loop draws none).
    long framesDrawn() const { return framesDrawn_; }

  private:
    void handle(const InputEvent& e);
    void dispatchKey(const KeyEvent& e);
    std::shared_ptr<TextInputSink> typingSink() const;
    int idleWait() const;

    Clock& clock_;      // non-owning: made by the launcher, outlives the engine
    Backend& backend_;  // non-owning: likewise
    EngineOptions options_;
    Letterbox screen_;
    Renderer renderer_;
    DisplayContext context_;
    Group stage_;
    Animator animator_;
    TouchDispatcher touches_;
    KeyDispatcher keys_;
    MainThreadQueue queue_;
    std::unique_ptr<SceneManager> scenes_;  // after the animator: its timers point back at it
    std::weak_ptr<TextInputSink> textSink_;
    PixelBuffer frame_;
    std::vector<InputEvent> events_;
    std::vector<InputEvent> deferred_;  // input held back until a requested scene change is made
    uint64_t seenChanges_ = 0;
    bool quitting_ = false;
    int exitCode_ = 0;
    bool textInputOn_ = false;
    long framesDrawn_ = 0;
};

}  // namespace eng
