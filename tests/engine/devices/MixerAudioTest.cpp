/*
 * Runs load, play and volume checks on a mixer that has to report itself available straight after
 * construction, with no separate prepare step. Sounds come from files written to a temporary
 * folder and one ready-made Ogg file. A load gives a non-zero handle or 0 for refusal, and play
 * accepts only handles that were given out.
 */
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "../support/TempFolder.h"
#include "engine/devices/MixerAudio.h"

namespace eng {
namespace {

// A mono 16-bit PCM WAV of `samples` samples of a square wave.
void writeWav(const std::filesystem::path& file, uint32_t samples) {
    auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream o(file, std::ios::binary);
    o << "RIFF";
    // Everything after this field: the other 36 header bytes plus two bytes a sample, 4446 for
    // 2205 samples.
    u32(o, 36 + samples * 2);
    o << "WAVEfmt ";
    u32(o, 16);
    u16(o, 1);
    u16(o, 1);
    u32(o, 22050);
    u32(o, 44100);
    u16(o, 2);
    u16(o, 16);
    o << "data";
    u32(o, samples * 2);
    // Each half wave lasts 25 samples. The negative half is stored as 57536, the unsigned form of
    // -8000.
    for (uint32_t i = 0; i < samples; ++i) u16(o, (i / 25) % 2 ? 8000 : static_cast<uint16_t>(-8000));
}

class MixerAudioTest : public ::testing::Test {
  protected:
    // Must be set before a test constructs the mixer, because SDL picks its driver when audio
    // starts.
    static void SetUpTestSuite() { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }
    test::TempFolder dir;
};

TEST_F(MixerAudioTest, loadsWavAndOggAndPlaysThem) {
    MixerAudio audio;
    ASSERT_TRUE(audio.available());
    writeWav(dir / "btnSound1.wav", 4410);
    const Audio::Sound wav = audio.load(dir / "btnSound1.wav");
    const Audio::Sound ogg = audio.load(std::filesystem::path(FG_TEST_DATA_DIR) / "tone.ogg");
    EXPECT_NE(wav, 0);
    EXPECT_NE(ogg, 0);
    EXPECT_NE(wav, ogg);
    EXPECT_TRUE(audio.play(wav));
    EXPECT_TRUE(audio.play(ogg));
    EXPECT_FALSE(audio.play(0));
    // The Ogg was loaded last, so the next number up belongs to no sound.
    EXPECT_FALSE(audio.play(ogg + 1));
}

TEST_F(MixerAudioTest, aFileThatIsNoSoundGivesNoSound) {
    MixerAudio audio;
    ASSERT_TRUE(audio.available());
    std::ofstream(dir / "noise.wav") << "this is not audio";
    EXPECT_EQ(audio.load(dir / "noise.wav"), 0);
    EXPECT_EQ(audio.load(dir / "missing.wav"), 0);
}

TEST_F(MixerAudioTest, aSoundWithoutADecoderUsesItsTwinBesideIt) {
    MixerAudio audio;
    ASSERT_TRUE(audio.available());
    std::ofstream(dir / "tono.m4a") << "not decodable here";
    // No twin exists yet, so this shows that the later success comes from the WAV alone.
    EXPECT_EQ(audio.load(dir / "tono.m4a"), 0);
    writeWav(dir / "tono.wav", 2205);
    EXPECT_NE(audio.load(dir / "tono.m4a"), 0);
}

TEST_F(MixerAudioTest, theVolumeIsClampedToZeroToOne) {
    MixerAudio audio;
    const std::vector<std::pair<double, double>> cases = {{0.5, 0.5}, {-1, 0}, {2, 1}, {0.1, 0.1}, {1, 1}};
    for (const auto& [asked, kept] : cases) {
        audio.setVolume(asked);
        EXPECT_EQ(audio.volume(), kept) << asked;
    }
}

}  // namespace
}  // namespace eng
