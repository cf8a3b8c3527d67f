/*
 * Writes small sound files into a temporary folder, loads them for numeric handles and plays those
 * handles. Zero is the handle for a refused file, and playing it fails. Loading and playing are
 * separate checks: a file can get a handle and still fail at every play. The volume cases run both
 * before and after a first play, because the kept value must not depend on whether sound has been
 * used yet.
 */
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "../support/TempFolder.h"
#include "engine/devices/DeferredAudio.h"

namespace eng {
namespace {

// A mono 16-bit PCM WAV of `samples` samples of a square wave.
void writeWav(const std::filesystem::path& file, uint32_t samples) {
    // WAV numbers are little-endian; copying the integer's bytes gives that order on a
    // little-endian host.
    auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream o(file, std::ios::binary);
    o << "RIFF";
    // The size counts what follows this field: 36 header bytes and two bytes a sample, so 4410
    // samples give 8856.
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
    // The sign flips every 25 samples, a period of 50, which is 441 Hz at 22050 samples a second.
    // The cast wraps -8000 to 57536, which has the same 16 bits.
    for (uint32_t i = 0; i < samples; ++i) u16(o, (i / 25) % 2 ? 8000 : static_cast<uint16_t>(-8000));
}

class DeferredAudioTest : public ::testing::Test {
  protected:
    // Runs before the first test of the suite, since SDL reads the variable when it starts audio.
    // The dummy driver needs no sound hardware.
    static void SetUpTestSuite() { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }
    test::TempFolder dir;
};

// Played on first use and after prepare() alike: the mixer module and the device come up either way.
TEST_F(DeferredAudioTest, loadsWavAndOggAndPlaysThemFromTheSoundModule) {
    for (const bool prepared : {false, true}) {
        DeferredAudio audio;
        writeWav(dir / "btnSound1.wav", 4410);
        const Audio::Sound wav = audio.load(dir / "btnSound1.wav");
        // Falls between the two loads, so one sound is loaded before it and the other after.
        if (prepared) audio.prepare();
        const Audio::Sound ogg = audio.load(std::filesystem::path(FG_TEST_DATA_DIR) / "tone.ogg");
        EXPECT_NE(wav, 0);
        EXPECT_NE(ogg, 0);
        EXPECT_NE(wav, ogg);
        EXPECT_TRUE(audio.play(wav)) << prepared;
        EXPECT_TRUE(audio.play(ogg)) << "loaded after prepare: decoded on its first play " << prepared;
        EXPECT_TRUE(audio.play(wav));
        EXPECT_FALSE(audio.play(0));
        EXPECT_FALSE(audio.play(ogg + 1));
    }
}

TEST_F(DeferredAudioTest, aFileThatIsNoSoundGivesNoSoundAtLoad) {
    DeferredAudio audio;
    // The unnamed stream closes at the end of the statement, so the text is in the file before the
    // load reads it.
    std::ofstream(dir / "noise.wav") << "this is not audio";
    std::ofstream(dir / "empty.wav");
    EXPECT_EQ(audio.load(dir / "noise.wav"), 0);
    EXPECT_EQ(audio.load(dir / "empty.wav"), 0);
    EXPECT_EQ(audio.load(dir / "missing.wav"), 0);
    EXPECT_EQ(audio.load(dir.path()), 0) << "a folder";
}

// A header that promises a WAV over a body that is not one: the load cannot tell, the play can,
// and says no every time without decoding it again.
TEST_F(DeferredAudioTest, aBrokenSoundBehindAGoodHeaderDoesNotPlay) {
    DeferredAudio audio;
    // The length of 24 keeps the zero bytes of the size field; without it the string would stop
    // after five characters.
    std::ofstream(dir / "broken.wav") << std::string("RIFF\x10\0\0\0WAVEjunkjunkjunk", 24);
    writeWav(dir / "good.wav", 2205);
    const Audio::Sound broken = audio.load(dir / "broken.wav");
    const Audio::Sound good = audio.load(dir / "good.wav");
    ASSERT_NE(broken, 0);
    EXPECT_FALSE(audio.play(broken));
    EXPECT_FALSE(audio.play(broken));
    EXPECT_TRUE(audio.play(good));
}

TEST_F(DeferredAudioTest, aSoundWithoutADecoderUsesItsTwinBesideIt) {
    DeferredAudio audio;
    std::ofstream(dir / "tono.m4a") << "not decodable here";
    EXPECT_EQ(audio.load(dir / "tono.m4a"), 0);
    writeWav(dir / "tono.wav", 2205);
    EXPECT_EQ(DeferredAudio::playableFile(dir / "tono.m4a"), dir / "tono.wav");
    // The same path was refused a moment ago, so that refusal must not be remembered.
    const Audio::Sound tone = audio.load(dir / "tono.m4a");
    EXPECT_NE(tone, 0);
    EXPECT_TRUE(audio.play(tone));
}

TEST_F(DeferredAudioTest, theVolumeIsClampedToZeroToOneBeforeAndAfterTheDeviceOpens) {
    DeferredAudio audio;
    writeWav(dir / "a.wav", 2205);
    const Audio::Sound a = audio.load(dir / "a.wav");
    // The comparison is exact: 0.1 has to come back as 0.1 and not as the nearest coarse step.
    const std::vector<std::pair<double, double>> cases = {{0.5, 0.5}, {-1, 0}, {2, 1}, {0.1, 0.1}, {1, 1}};
    for (const auto& [asked, kept] : cases) {
        audio.setVolume(asked);
        EXPECT_EQ(audio.volume(), kept) << asked;
    }
    EXPECT_TRUE(audio.play(a));
    for (const auto& [asked, kept] : cases) {
        audio.setVolume(asked);
        EXPECT_EQ(audio.volume(), kept) << asked;
    }
}

}  // namespace
}  // namespace eng
