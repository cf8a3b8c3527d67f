#include "engine/devices/DeferredAudio.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/core/LoadableModule.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

LoadableModule& soundModule() {
    static LoadableModule module("sound");
    return module;
}

// WAV, AIFF, Ogg, FLAC and MP3 (with a tag or from its first frame), by their first bytes.
bool hasSoundHeader(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char h[12] = {};
    if (!in.read(h, sizeof h)) return false;
    const auto is = [&](size_t at, const char* tag) {
        return std::memcmp(h + at, tag, std::strlen(tag)) == 0;
    };
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(h[at]); };
    return (is(0, "RIFF") && is(8, "WAVE")) || (is(0, "FORM") && (is(8, "AIFF") || is(8, "AIFC"))) ||
           is(0, "OggS") || is(0, "fLaC") || is(0, "ID3") || (byte(0) == 0xff && (byte(1) & 0xe0) == 0xe0);
}

// The mixer's sound, or kFailed: a file that will not decode is not tried again at every play.
constexpr Audio::Sound kFailed = -1;
Audio::Sound decode(Audio& mixer, const fs::path& file) {
    const Audio::Sound s = mixer.load(file);
    return s == 0 ? kFailed : s;
}

}  // namespace

DeferredAudio::~DeferredAudio() {
    if (preparing_) SDL_WaitThread(preparing_, nullptr);
}

fs::path DeferredAudio::playableFile(const fs::path& file) {
    if (hasSoundHeader(file)) return file;
    for (const char* ext : {".ogg", ".wav"}) {
        fs::path twin = file;
        twin.replace_extension(ext);
        if (twin != file && hasSoundHeader(twin)) return twin;
    }
    return {};
}

Audio::Sound DeferredAudio::load(const fs::path& file) {
    fs::path playable = playableFile(file);
    if (playable.empty()) {
        std::fprintf(stderr, "forkgauge: cannot load the sound %s: not a sound file\n", file.c_str());
        return 0;
    }
    files_.push_back(std::move(playable));
    return static_cast<Sound>(files_.size());
}

DeferredAudio::Mixer DeferredAudio::open(const std::vector<fs::path>& files) {
    Mixer m;
    if (auto* make = soundModule().function<Audio*()>("forkgauge_mixer_audio")) {
        m.audio.reset(make());
    } else {
        std::fprintf(stderr, "forkgauge: no sound: %s\n", soundModule().error().c_str());
    }
    m.decoded.assign(files.size(), 0);
    if (m.audio)
        for (size_t i = 0; i < files.size(); ++i) m.decoded[i] = decode(*m.audio, files[i]);
    return m;
}

void DeferredAudio::prepare() {
    if (ready_ || preparing_) return;
    job_ = std::make_unique<Job>(Job{files_, {}});
    preparing_ = SDL_CreateThread(
        [](void* job) {
            auto* j = static_cast<Job*>(job);
            j->result = open(j->files);
            return 0;
        },
        "forkgauge-sound", job_.get());
    if (!preparing_) job_.reset();  // then the first play opens it
}

Audio* DeferredAudio::mixer() {
    if (!ready_) {
        if (preparing_) {
            SDL_WaitThread(preparing_, nullptr);
            preparing_ = nullptr;
            mixer_ = std::move(job_->result);
            job_.reset();
        } else {
            mixer_ = open(files_);
        }
        ready_ = true;
        if (mixer_.audio) mixer_.audio->setVolume(volume_);
    }
    return mixer_.audio.get();
}

bool DeferredAudio::play(Sound sound) {
    if (sound <= 0 || static_cast<size_t>(sound) > files_.size()) return false;
    Audio* audio = mixer();
    if (!audio) return false;
    const size_t i = static_cast<size_t>(sound) - 1;
    if (mixer_.decoded.size() < files_.size()) mixer_.decoded.resize(files_.size(), 0);
    if (mixer_.decoded[i] == 0) mixer_.decoded[i] = decode(*audio, files_[i]);  // loaded after prepare()
    return mixer_.decoded[i] != kFailed && audio->play(mixer_.decoded[i]);
}

void DeferredAudio::setVolume(double volume) {
    volume_ = clampVolume(volume);
    if (ready_ && mixer_.audio) mixer_.audio->setVolume(volume_);
}

}  // namespace eng
