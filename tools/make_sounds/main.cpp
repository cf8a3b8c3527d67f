// make_sounds: synthesises the seven button sounds and the reminder chime as WAV files.
// Usage: make_sounds OUT_DIR   (writes btnSound1.wav .. btnSound7.wav and tono.wav)
#include <filesystem>
#include <iostream>
#include <vector>

#include "Synth.h"
#include "Wav.h"

using namespace media;

namespace {

const std::vector<Partial> pure{{1, 1}};
const std::vector<Partial> bell{{1, 1}, {2.76, 0.35}, {5.4, 0.15}};
const std::vector<Partial> marimba{{1, 1}, {4, 0.25}, {10, 0.05}};
const std::vector<Partial> wood{{1, 1}, {2.3, 0.4}, {3.9, 0.2}};

std::vector<double> sound(int n) {
    std::vector<double> s;
    switch (n) {
        case 1:  // large buttons: a round pop that falls in pitch
            addNote(s, 0, 900, 0.12, 1, 40, pure, 520);
            break;
        case 2:  // back and navigation: two quick falling ticks
            addNote(s, 0, 1320, 0.06, 0.8, 60, marimba);
            addNote(s, 0.055, 990, 0.09, 0.8, 45, marimba);
            break;
        case 3:  // switches: a short click and a high ping
            addSwoosh(s, 0, 0.012, 0.6, 3);
            addNote(s, 0.004, 1760, 0.07, 0.7, 55, pure);
            break;
        case 4:  // end of an entry: a rising bell arpeggio
            addNote(s, 0, 523.25, 0.6, 0.7, 6, bell);
            addNote(s, 0.09, 659.25, 0.6, 0.7, 6, bell);
            addNote(s, 0.18, 783.99, 0.7, 0.8, 5, bell);
            break;
        case 5:  // choice buttons: one warm marimba note
            addNote(s, 0, 587.33, 0.25, 1, 18, marimba);
            break;
        case 6:  // OK and taps: a dry wood block
            addNote(s, 0, 1150, 0.06, 1, 75, wood);
            break;
        case 7:  // the notebook's page turn: a paper swoosh
            addSwoosh(s, 0, 0.38, 1, 7);
            break;
    }
    finish(s, n == 7 ? 0.6 : 0.7);
    return s;
}

// The daily reminder: a friendly two-note bell call, given twice.
std::vector<double> reminder() {
    std::vector<double> s;
    for (double at : {0.0, 0.8}) {
        addNote(s, at, 783.99, 0.9, 0.8, 4, bell);
        addNote(s, at + 0.22, 1046.5, 1.0, 0.8, 3.5, bell);
    }
    finish(s, 0.7);
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_sounds OUT_DIR\n";
        return 2;
    }
    try {
        std::filesystem::path out = argv[1];
        std::filesystem::create_directories(out);
        for (int n = 1; n <= 7; ++n)
            writeWav((out / ("btnSound" + std::to_string(n) + ".wav")).string(), sound(n));
        writeWav((out / "tono.wav").string(), reminder());
        return 0;
    } catch (const std::exception& ex) {
        std::cerr << "make_sounds: " << ex.what() << "\n";
        return 1;
    }
}
