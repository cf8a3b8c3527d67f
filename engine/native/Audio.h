#pragma once
#include <filesystem>

namespace eng {

// Short sounds (button clicks, the reminder tone) and one master volume.
class Audio {
  public:
    // 0 means no sound: loading failed, and playing it does nothing.
    using Sound = int;

    virtual ~Audio() = default;
    virtual Sound load(const std::filesystem::path& file) = 0;
    // False when the sound is unknown or no channel is free.
    virtual bool play(Sound sound) = 0;
    // Clamped to 0..1; the app keeps its own steps.
    virtual void setVolume(double volume) = 0;
    virtual double volume() const = 0;
    // Gets ready to play in the background (the sound device opened, the loaded sounds decoded),
    // so that the first play does not wait; a play before that is done waits for it.
    virtual void prepare() {}
};

inline double clampVolume(double v) {
    return v != v ? 0.0 : v < 0 ? 0.0 : v > 1 ? 1.0 : v;
}

}  // namespace eng
