#pragma once
#include <vector>

#include "engine/render/PixelBuffer.h"
#include "engine/runtime/InputEvent.h"

namespace eng {

// A platform the engine runs on: where input comes from and where frames go.
class Backend {
  public:
    virtual ~Backend() = default;
    // The screen's size in pixels.
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;
    // Appends what has arrived. waitMs < 0 waits until something does; 0 does not wait; more
    // waits at most that long (the engine's next timer), sleeping meanwhile.
    virtual void pollInput(std::vector<InputEvent>& out, int waitMs) = 0;
    virtual void present(const PixelBuffer& frame) = 0;
    // Wakes a pollInput that is waiting; may be called from any thread.
    virtual void wake() = 0;
    virtual void startTextInput() {}
    virtual void stopTextInput() {}
};

}  // namespace eng
