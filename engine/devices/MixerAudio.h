#pragma once
#include <vector>

#include "engine/native/Audio.h"

namespace eng {

// Sounds on SDL2_mixer (WAV, OGG and the other formats it was built with). When no audio device
// can be opened the app runs on silently: loads give 0 and plays do nothing.
class MixerAudio final : public Audio {
  public:
    MixerAudio();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    bool available() const { return open_; }
    Sound load(const std::filesystem::path& file) override;
    bool play(Sound sound) override;
    void setVolume(double volume) override;
    double volume() const override { return volume_; }

  private:
    bool open_ = false;
    double volume_ = 1.0;
    std::vector<void*> chunks_;  // Mix_Chunk*, kept out of this header
};

}  // namespace eng
