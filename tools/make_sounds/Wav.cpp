/*
 * Writes a fixed 44-byte header followed by the samples as 16-bit integers. The helpers emit bytes
 * low end first, as WAV requires, whatever the host's byte order.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace media {
namespace {

void put16(std::ofstream& out, uint16_t v) {
    char b[2] = {char(v & 0xff), char(v >> 8)};
    out.write(b, 2);
}
void put32(std::ofstream& out, uint32_t v) {
    char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
    out.write(b, 4);
}

}  // namespace

void writeWav(const std::string& file, const std::vector<double>& samples) {
    std::ofstream out(file, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + file);
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // Counts everything after this field: 4 for the form name, 24 for the format chunk and 8 for
    // the data header.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);  // size of the format chunk
    put16(out, 1);   // PCM
    put16(out, 1);   // mono
    put32(out, sampleRate);
    put32(out, sampleRate * 2);  // bytes per second
    put16(out, 2);               // bytes per frame
    put16(out, 16);              // bits per sample
    out.write("data", 4);
    put32(out, dataBytes);
    for (double s : samples) {
        // Clamping keeps the scaled value within -32767 to 32767, so the narrowing cannot
        // overflow.
        double c = std::clamp(s, -1.0, 1.0);
        put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767))));
    }
    // Stream errors persist, so this one check also catches earlier failed writes.
    if (!out) throw std::runtime_error("cannot write " + file);
}

}  // namespace media
