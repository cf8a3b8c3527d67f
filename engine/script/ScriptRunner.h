#pragma once
#include <string>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/runtime/Engine.h"

namespace eng {

class Text;

// Replays a journey on the headless engine, one command a line, in content coordinates:
//   tap X Y | tap-text TEXT | drag X1 Y1 X2 Y2 MS | type TEXT | key back|volumeUp|volumeDown
//   wait MS | shot FILE.png | expect-text TEXT | expect-scene NAME | quit
// and a drag in parts, to look at the screen while the finger is down:
//   press X Y | move X Y MS | release | cancel (the system takes the touch away)
// Blank lines and lines starting with # are skipped. Time moves only in whole frames of 16 ms.
// Numbers are finite and at most 10^12 (nan, inf and 1e300 are bad lines).
class ScriptRunner {
  public:
    struct Result {
        int exitCode = 0;  // 0 passed, 1 an expectation failed, 2 a bad line or a failed command
        std::string message;
    };
    static constexpr int64_t kFrameMs = 16;
    // How much of a wait runs frame by frame before an idle clock may jump ahead.
    static constexpr int64_t kFramedWaitMs = 60'000;

    ScriptRunner(Engine& engine, HeadlessBackend& backend, VirtualClock& clock)
        : engine_(engine), backend_(backend), clock_(clock) {}

    Result runFile(const std::string& path);
    Result run(const std::string& script);

    void tap(Point content);
    void drag(Point from, Point to, int64_t ms);
    // A drag in parts: the finger goes down, moves in frames, and is lifted (or taken away).
    void press(Point content);
    void moveTo(Point to, int64_t ms);
    void release(TouchPhase how = TouchPhase::ended);
    bool isPressed() const { return pressed_; }
    void wait(int64_t ms);
    // The front-most shown text on screen whose text contains the needle; null when none does.
    const Text* findText(const std::string& needle);

  private:
    void touch(TouchPhase phase, Point content);
    void step(int64_t ms);
    // Runs one line; returns the failure (with its exit code) or an empty message.
    Result line(const std::string& text, bool& quit);

    Engine& engine_;            // non-owning
    HeadlessBackend& backend_;  // non-owning
    VirtualClock& clock_;       // non-owning
    bool pressed_ = false;
    Point finger_;
};

}  // namespace eng
