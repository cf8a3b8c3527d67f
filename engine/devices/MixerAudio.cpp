#include "engine/devices/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

namespace eng {

namespace {

Mix_Chunk* loadChunk(const std::filesystem::path& file) {
    if (Mix_Chunk* chunk = Mix_LoadWAV(file.c_str())) return chunk;
    // A format this SDL_mixer cannot decode (such as AAC in .m4a) may ship with a twin that it
    // can, beside it under the same name.
    for (const char* ext : {".ogg", ".wav"}) {
        std::filesystem::path twin = file;
        twin.replace_extension(ext);
        if (twin != file && std::filesystem::exists(twin))
            if (Mix_Chunk* chunk = Mix_LoadWAV(twin.c_str())) return chunk;
    }
    return nullptr;
}

}  // namespace

MixerAudio::MixerAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "forkgauge: no audio: %s\n", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "forkgauge: no audio device: %s\n", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(16);
    open_ = true;
}

MixerAudio::~MixerAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (void* chunk : chunks_) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Audio::Sound MixerAudio::load(const std::filesystem::path& file) {
    if (!open_) return 0;
    Mix_Chunk* chunk = loadChunk(file);
    if (chunk == nullptr) {
        std::fprintf(stderr, "forkgauge: cannot load the sound %s: %s\n", file.c_str(), Mix_GetError());
        return 0;
    }
    chunks_.push_back(chunk);
    return static_cast<Sound>(chunks_.size());
}

bool MixerAudio::play(Sound sound) {
    if (!open_ || sound <= 0 || static_cast<size_t>(sound) > chunks_.size()) return false;
    auto* chunk = static_cast<Mix_Chunk*>(chunks_[static_cast<size_t>(sound) - 1]);
    Mix_VolumeChunk(chunk, static_cast<int>(volume_ * MIX_MAX_VOLUME + 0.5));
    return Mix_PlayChannel(-1, chunk, 0) >= 0;
}

void MixerAudio::setVolume(double volume) {
    volume_ = clampVolume(volume);
    if (open_) Mix_Volume(-1, static_cast<int>(volume_ * MIX_MAX_VOLUME + 0.5));
}

}  // namespace eng
