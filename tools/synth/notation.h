#pragma once

#include <optional>
#include <vector>

#include "engine/data/data.h"

// The written form of tunes, rhythms and chords; docs/content/sounds.md explains it.

namespace ember::synth {

struct Note {
    double start = 0;
    double length = 0;
    std::optional<int> pitch;  // a drum hit has none
    float level = 1;
};

struct Chord {
    double start = 0;
    int root = 0;                // semitones above C
    std::vector<int> intervals;  // of its root, third, fifth and perhaps seventh
};

/// The chords of one section of a track. Times are in bars.
struct Harmony {
    static Harmony Read(const Data& text);

    const Chord& At(double time) const;

    std::vector<Chord> chords;
    size_t bars = 0;
};

/// The notes of a sound effect, with times in steps.
std::vector<Note> ReadPhrase(const Data& text);

/// What one player plays in a section, with times in bars. A short pattern repeats to fill the section.
/// Chord tones are taken from `lowest` upwards.
std::vector<Note> ReadPart(const Data& text, const Harmony& harmony, int lowest);

}  // namespace ember::synth
