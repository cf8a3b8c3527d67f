/*
 * Runs the frame loop and routes each backend event to the touch dispatcher, the key listeners or
 * the focused text sink. Scene changes asked for by handlers, timers and queued work are held back
 * and applied in order near the end of the pass, just before drawing. The context's changed mark
 * decides whether a pass draws, and idleWait() reads it to see whether the loop may sleep.
 */
#include "engine/runtime/Engine.h"

#include <cstdio>

#include <algorithm>

namespace eng {

namespace {
// While something moves, the loop runs about 60 frames a second.
constexpr int kFrameMs = 16;
}  // namespace

Engine::Engine(Clock& clock, Backend& backend, EngineOptions options)
    : clock_(clock),
      backend_(backend),
      options_(std::move(options)),
      screen_(backend.pixelWidth(), backend.pixelHeight()),
      renderer_(options_.resourcesDir),
      stage_(&context_),
      animator_(clock),
      touches_(stage_),
      frame_(backend.pixelWidth(), backend.pixelHeight()) {
    context_.measurer = &renderer_;
    context_.images = &renderer_;
    renderer_.setContentScale(screen_.scale());
    scenes_ = std::make_unique<SceneManager>(stage_, animator_, screen_);
    queue_.setWake([&backend] { backend.wake(); });
}

Engine::~Engine() {
    queue_.setWake(nullptr);
    // The scene manager cancels its timers and transitions as it is destroyed, so it must go while
    // the animator and the stage still exist.
    scenes_.reset();
    stage_.clear();
    context_.collectGarbage();
}

void Engine::focusTextInput(std::weak_ptr<TextInputSink> sink) {
    textSink_ = std::move(sink);
    if (!textInputOn_ && hasTextInput()) {
        backend_.startTextInput();
        textInputOn_ = true;
    }
}

void Engine::clearTextInput() {
    textSink_.reset();
    if (textInputOn_) {
        backend_.stopTextInput();
        textInputOn_ = false;
    }
}

void Engine::dispatchKey(const KeyEvent& e) {
    const bool handled = keys_.dispatch(e);
    // What the platform does with a back key that nobody took: leave the app.
    if (!handled && e.key == Key::back && e.phase == KeyPhase::up) quit();
}

// Null when the sink is gone or its node takes no input. The shared pointer returned keeps the
// sink alive until its handler has returned.
std::shared_ptr<TextInputSink> Engine::typingSink() const {
    auto s = textSink_.lock();
    if (!s) return nullptr;
    const Node* n = s->inputNode();
    return !n || n->takesInput() ? s : nullptr;
}

void Engine::handle(const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::touch:
            touches_.dispatch(e.phase, screen_.pixelToContent(e.pixel));
            break;
        case InputEvent::Type::key:
            dispatchKey(e.key);
            break;
        case InputEvent::Type::text:
            if (auto s = typingSink()) s->onText(e.text);
            break;
        case InputEvent::Type::backspace:
            // Backspace edits a focused text; otherwise it is the back key.
            if (!textSink_.expired()) {
                // A live sink that takes no input at the moment still swallows the backspace, so
                // it does not become a back key and leave the app.
                if (auto s = typingSink(); s && e.key.phase == KeyPhase::down) s->onBackspace();
            } else {
                dispatchKey({Key::back, e.key.phase});
            }
            break;
        case InputEvent::Type::enter:
            if (auto s = typingSink()) s->onReturn();
            break;
        case InputEvent::Type::resize:
            screen_ = Letterbox(e.width, e.height);
            frame_.resize(e.width, e.height);
            renderer_.setContentScale(screen_.scale());
            context_.markChanged();
            break;
        case InputEvent::Type::redraw:
            context_.markChanged();
            break;
        case InputEvent::Type::quit:
            quit();
            break;
    }
}

void Engine::frame(int waitMs) {
    events_.clear();
    events_.swap(deferred_);
    backend_.pollInput(events_, events_.empty() ? waitMs : 0);
    scenes_->hold();
    for (size_t i = 0; i < events_.size(); ++i) {
        handle(events_[i]);
        if (scenes_->hasPending()) {
            // With five events, if the one at index 1 asks for a scene change, those at 2 to 4 are
            // held back.
            deferred_.assign(events_.begin() + static_cast<std::ptrdiff_t>(i) + 1, events_.end());
            break;
        }
    }
    if (textInputOn_ && textSink_.expired()) clearTextInput();  // the field went away
    animator_.tick();
    queue_.drain();
    // applyPending() does nothing while a hold is in force, so the release has to come first.
    scenes_->release();
    context_.collectGarbage();
    scenes_->applyPending();
    if (scenes_->changeCount() != seenChanges_) {
        seenChanges_ = scenes_->changeCount();
        touches_.cancelAll();
    }
    context_.collectGarbage();
    if (context_.changed()) renderNow();
}

const PixelBuffer& Engine::renderNow() {
    renderer_.render(stage_, screen_, frame_);
    context_.clearChanged();
    // Drawn as it is only while it moves: the next frame, once it rests, draws it exactly.
    if (renderer_.drewInterim()) context_.markChanged();
    ++framesDrawn_;
    if (options_.traceFrames) std::fprintf(stderr, "forkgauge: frame %ld\n", framesDrawn_);
    backend_.present(frame_);
    return frame_;
}

int Engine::idleWait() const {
    if (context_.changed() || animator_.animating() || scenes_->hasPending() || !queue_.empty() ||
        !deferred_.empty()) {
        return animator_.animating() ? kFrameMs : 0;
    }
    // An overdue timer gives a negative wait, which pollInput would take as waiting without end:
    // due at 5000 with the clock at 5030 gives -30, clamped to 0. The upper bound keeps the result
    // within int.
    if (auto due = animator_.nextTimerDue())
        return int(std::clamp<int64_t>(*due - clock_.millis(), 0, 1 << 30));
    return -1;
}

// quit() only sets a flag, so the frame in which it is called still runs to its end.
void Engine::run() {
    while (!quitting_) frame(idleWait());
}

}  // namespace eng
