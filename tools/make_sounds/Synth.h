#pragma once
// The app's sounds, synthesised: short tones with bell-like partials, a click and a paper swoosh.
#include <vector>

namespace media {

struct Partial {
    double ratio;  // frequency as a multiple of the note's
    double gain;
};

// Mixes a decaying note into `out` starting at `start` seconds (the buffer grows as needed).
void addNote(std::vector<double>& out, double start, double frequency, double seconds, double gain,
             double decayPerSecond, const std::vector<Partial>& partials, double glideTo = 0);
// Mixes a burst of filtered noise whose loudness rises and falls over `seconds` (a page turning).
void addSwoosh(std::vector<double>& out, double start, double seconds, double gain, unsigned seed);
// Scales the buffer so that its peak is `peak`, with 3 ms fades at both ends against clicks.
void finish(std::vector<double>& out, double peak);

}  // namespace media
