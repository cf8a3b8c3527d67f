/*
 * Builds sounds by adding notes and filtered noise into a shared sample buffer, which grows to
 * fit, so overlapping sounds sum. Levels may pass 1 while mixing; finish comes last and brings the
 * whole buffer to its peak.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "Wav.h"

namespace media {

void addNote(std::vector<double>& out, double start, double frequency, double seconds, double gain,
             double decayPerSecond, const std::vector<Partial>& partials, double glideTo) {
    std::size_t first = static_cast<std::size_t>(start * sampleRate);
    std::size_t count = static_cast<std::size_t>(seconds * sampleRate);
    if (out.size() < first + count) out.resize(first + count, 0.0);
    std::vector<double> phase(partials.size(), 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        double t = double(i) / sampleRate;
        // The glide is geometric: from 900 to 520 the halfway pitch is about 684, not 710.
        double f = glideTo > 0 ? frequency * std::pow(glideTo / frequency, t / seconds) : frequency;
        // A 4 ms ramp from zero avoids a click at the onset.
        double attack = std::min(1.0, t / 0.004);
        double env = attack * std::exp(-decayPerSecond * t);
        double v = 0;
        for (std::size_t p = 0; p < partials.size(); ++p) {
            // Phase is accumulated per sample so that a changing frequency bends the tone without
            // jumps in the wave.
            phase[p] += 2 * M_PI * f * partials[p].ratio / sampleRate;
            // higher partials die away faster, as on a struck bar
            v += partials[p].gain * std::sin(phase[p]) *
                 std::exp(-decayPerSecond * (partials[p].ratio - 1) * 0.5 * t);
        }
        out[first + i] += gain * env * v;
    }
}

void addSwoosh(std::vector<double>& out, double start, double seconds, double gain, unsigned seed) {
    std::size_t first = static_cast<std::size_t>(start * sampleRate);
    std::size_t count = static_cast<std::size_t>(seconds * sampleRate);
    if (out.size() < first + count) out.resize(first + count, 0.0);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> noise(-1, 1);
    double low = 0, band = 0;
    for (std::size_t i = 0; i < count; ++i) {
        double t = double(i) / count;
        // a state-variable filter whose centre sweeps up, so the sound brushes from dull to bright
        double centre = 600 + 3400 * t;
        double f = 2 * std::sin(M_PI * centre / sampleRate), q = 0.7;
        double in = noise(rng);
        low += f * band;
        double high = in - low - q * band;
        band += f * high;
        double env = std::sin(M_PI * std::pow(t, 0.7));
        env *= env;
        // a faint rustle: a few grains of louder noise
        double grain = (i % 1800 < 60) ? 0.6 : 0.0;
        out[first + i] += gain * env * (band + grain * in * 0.3);
    }
}

void finish(std::vector<double>& out, double peak) {
    double max = 0;
    for (double s : out) max = std::max(max, std::abs(s));
    // A silent buffer is left alone, avoiding division by zero.
    if (max > 0)
        for (double& s : out) s *= peak / max;
    // Normally 132 samples; the half-length limit keeps the two fades from overlapping in very
    // short sounds.
    std::size_t fade = std::min<std::size_t>(out.size() / 2, sampleRate * 3 / 1000);
    for (std::size_t i = 0; i < fade; ++i) {
        double k = double(i) / fade;
        out[i] *= k;
        out[out.size() - 1 - i] *= k;
    }
}

}  // namespace media
