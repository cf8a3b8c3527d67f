// The sounds the build made: seven short, audible, distinct 16-bit PCM WAV files and the reminder
// chime as an MPEG-4 audio file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path resources = FG_RESOURCES_DIR;

std::vector<unsigned char> readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t le32(const std::vector<unsigned char>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24);
}
uint16_t le16(const std::vector<unsigned char>& b, std::size_t at) {
    return uint16_t(b[at] | (b[at + 1] << 8));
}

struct Wav {
    int channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;
};

Wav parse(const std::vector<unsigned char>& b) {
    Wav w;
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVEfmt ", 8))
        return w;
    if (le16(b, 20) != 1) return w;  // PCM only
    w.channels = le16(b, 22);
    w.rate = int(le32(b, 24));
    w.bits = le16(b, 34);
    if (std::memcmp(b.data() + 36, "data", 4)) return w;
    uint32_t bytes = le32(b, 40);
    if (44 + bytes > b.size()) return w;
    for (uint32_t i = 0; i + 1 < bytes; i += 2) w.samples.push_back(int16_t(le16(b, 44 + i)));
    return w;
}

TEST(Sounds, buttonSoundsAreShortAudiblePcmAndAllDifferent) {
    std::vector<std::vector<int16_t>> all;
    for (int n = 1; n <= 7; ++n) {
        fs::path file = resources / ("btnSound" + std::to_string(n) + ".wav");
        ASSERT_TRUE(fs::exists(file)) << file;
        Wav w = parse(readAll(file));
        EXPECT_EQ(w.channels, 1) << file;
        EXPECT_EQ(w.rate, 44100) << file;
        EXPECT_EQ(w.bits, 16) << file;
        double seconds = double(w.samples.size()) / 44100;
        EXPECT_GT(seconds, 0.02) << file;
        EXPECT_LT(seconds, 1.0) << file;
        int peak = 0;
        for (int16_t s : w.samples) peak = std::max(peak, std::abs(int(s)));
        EXPECT_GT(peak, 8000) << file << " is nearly silent";
        EXPECT_LT(peak, 32767) << file << " clips";
        // starts and ends quietly, so no click is heard at the edges
        ASSERT_FALSE(w.samples.empty());
        EXPECT_LT(std::abs(int(w.samples.front())), 200) << file;
        EXPECT_LT(std::abs(int(w.samples.back())), 200) << file;
        all.push_back(w.samples);
    }
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            EXPECT_NE(all[i], all[j]) << i + 1 << " and " << j + 1;
}

TEST(Sounds, pageTurnIsNoiseNotATone) {
    // A tone crosses zero at a steady rate; a paper swoosh crosses it far more often than the
    // low tones of the other buttons.
    Wav turn = parse(readAll(resources / "btnSound7.wav"));
    Wav pop = parse(readAll(resources / "btnSound1.wav"));
    auto crossingsPerSecond = [](const Wav& w) {
        int n = 0;
        for (std::size_t i = 1; i < w.samples.size(); ++i) n += (w.samples[i - 1] < 0) != (w.samples[i] < 0);
        return n / (double(w.samples.size()) / 44100);
    };
    EXPECT_GT(crossingsPerSecond(turn), 2 * crossingsPerSecond(pop));
}

TEST(Sounds, reminderChimeIsAnMpeg4AudioFile) {
    auto bytes = readAll(resources / "tono.m4a");
    ASSERT_GT(bytes.size(), 1000u);
    EXPECT_EQ(std::string(bytes.begin() + 4, bytes.begin() + 8), "ftyp");
    std::string brand(bytes.begin() + 8, bytes.begin() + 12);
    EXPECT_TRUE(brand == "M4A " || brand == "isom" || brand == "mp42") << brand;

    // The desktop mixer plays this twin instead, so it is the same chime as plain PCM.
    const Wav twin = parse(readAll(resources / "tono.wav"));
    EXPECT_EQ(twin.bits, 16);
    EXPECT_GT(twin.samples.size(), 1000u);
}

}  // namespace
