#pragma once
#include <vector>

#include "engine/native/Audio.h"

namespace eng {

// The headless sound device: loads succeed for files that exist; every play is kept with the
// volume it played at.
class RecordingAudio final : public Audio {
  public:
    struct Played {
        std::filesystem::path file;
        double volume;
    };

    Sound load(const std::filesystem::path& file) override {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) return 0;
        loaded.push_back(file);
        return static_cast<Sound>(loaded.size());
    }
    bool play(Sound sound) override {
        if (sound <= 0 || static_cast<size_t>(sound) > loaded.size()) return false;
        played.push_back({loaded[static_cast<size_t>(sound) - 1], volume_});
        return true;
    }
    void setVolume(double v) override { volume_ = clampVolume(v); }
    double volume() const override { return volume_; }

    std::vector<std::filesystem::path> loaded;
    std::vector<Played> played;

  private:
    double volume_ = 1.0;
};

}  // namespace eng
