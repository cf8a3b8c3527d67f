#pragma once
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/native/Audio.h"

struct SDL_Thread;

namespace eng {

// Sounds on SDL2_mixer (MixerAudio) from the sound module, so that neither SDL2_mixer with its
// decoders nor the sound device is touched at start. load() checks that the file is there and
// is a sound a decoder knows by its header (else 0, as the contract says); decoding waits for
// prepare(), which opens the device and decodes on a worker thread, or for the first play.
// Without the module or a device the app runs on silently: plays do nothing.
class DeferredAudio final : public Audio {
  public:
    DeferredAudio() = default;
    ~DeferredAudio() override;
    DeferredAudio(const DeferredAudio&) = delete;
    DeferredAudio& operator=(const DeferredAudio&) = delete;

    Sound load(const std::filesystem::path& file) override;
    bool play(Sound sound) override;
    void setVolume(double volume) override;
    double volume() const override { return volume_; }
    void prepare() override;

    // The file that would be decoded for `file`: itself when its header is that of a sound
    // format the mixer decodes, else its .ogg or .wav twin beside it (a sound shipped as AAC in
    // .m4a may come with one); empty when neither.
    static std::filesystem::path playableFile(const std::filesystem::path& file);

  private:
    struct Mixer {
        std::unique_ptr<Audio> audio;  // null: no module or no device
        std::vector<Sound> decoded;    // the mixer's sound for each of files_: 0 not yet, -1 failed
    };
    struct Job {
        std::vector<std::filesystem::path> files;
        Mixer result;
    };
    static Mixer open(const std::vector<std::filesystem::path>& files);
    Audio* mixer();

    std::vector<std::filesystem::path> files_;  // the playable file of each sound, by number - 1
    // An SDL thread, as SDL frees what it keeps for a thread only for its own threads.
    SDL_Thread* preparing_ = nullptr;
    std::unique_ptr<Job> job_;
    bool ready_ = false;
    Mixer mixer_;
    double volume_ = 1.0;
};

}  // namespace eng
