#pragma once
#include <deque>
#include <string>

#include "engine/runtime/Backend.h"

namespace eng {

// No window: input is injected (by a test or a script), frames stay in the engine's buffer to be
// read or saved, and time is a virtual clock the caller moves.
class HeadlessBackend final : public Backend {
  public:
    HeadlessBackend(int pixelWidth = 640, int pixelHeight = 960) : width_(pixelWidth), height_(pixelHeight) {}

    int pixelWidth() const override { return width_; }
    int pixelHeight() const override { return height_; }
    void pollInput(std::vector<InputEvent>& out, int waitMs) override;
    void present(const PixelBuffer&) override { ++presented_; }
    void wake() override {}
    void startTextInput() override { textInput_ = true; }
    void stopTextInput() override { textInput_ = false; }

    void inject(InputEvent e) { pending_.push_back(std::move(e)); }
    bool textInputOn() const { return textInput_; }
    long framesPresented() const { return presented_; }

  private:
    int width_, height_;
    std::deque<InputEvent> pending_;
    bool textInput_ = false;
    long presented_ = 0;
};

}  // namespace eng
