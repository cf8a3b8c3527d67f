#pragma once
#include <memory>
#include <string>

#include "engine/runtime/Backend.h"

namespace eng {

// An SDL2 window (resizable, 640 x 960 unless told), the mouse as one finger, Escape and
// Backspace as the back key, + and - and the media keys as the volume keys. It sleeps in the
// event wait while the engine has nothing to do.
class DesktopBackend final : public Backend {
  public:
    DesktopBackend(int width, int height, const std::string& title);
    ~DesktopBackend() override;
    // Null when no window could be opened (no display); the reason is in error().
    bool ok() const;
    const std::string& error() const { return error_; }

    int pixelWidth() const override;
    int pixelHeight() const override;
    void pollInput(std::vector<InputEvent>& out, int waitMs) override;
    void present(const PixelBuffer& frame) override;
    void wake() override;
    void startTextInput() override;
    void stopTextInput() override;

    struct State;  // the SDL handles, named here so the event translator can use them

  private:
    std::unique_ptr<State> s_;
    std::string error_;
};

}  // namespace eng
