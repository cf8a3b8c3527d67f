#pragma once
// 16-bit PCM mono WAV files.
#include <string>
#include <vector>

namespace media {

inline constexpr int sampleRate = 44100;

// Samples in -1..1 (clipped); throws std::runtime_error when the file cannot be written.
void writeWav(const std::string& file, const std::vector<double>& samples);

}  // namespace media
