// The entry of the sound module, the one part of the engine that links SDL2_mixer and its
// decoders: the engine loads it when sounds are first needed (DeferredAudio).
#include "engine/core/LoadableModule.h"
#include "engine/devices/MixerAudio.h"

// Null when no audio device can be opened (the reason is on stderr).
FG_MODULE_ENTRY eng::Audio* forkgauge_mixer_audio() {
    auto* audio = new eng::MixerAudio();
    if (audio->available()) return audio;
    delete audio;
    return nullptr;
}
