#pragma once

#include <map>

#include "synth/notation.h"
#include "synth/voice.h"

namespace ember::synth {

/// A voice, its place in the mix, and the notes that it plays (in seconds).
struct Layer : Voice {
    static void Describe(Schema<Layer>& schema);

    /// One note, shifted by `shift` semitones from the voice's own pitch.
    struct Hit {
        double start;
        float length;
        float shift;
        float level;
    };

    float gain = 0;    // decibels against the other layers
    float reverb = 0;  // the share that is sent to the room
    float echo = 0;    // the level of the first echo
    std::vector<Hit> hits;
};

/// All that is needed to render a sound or a track.
struct Recipe {
    std::vector<Layer> layers;
    float loudness = 0;  // decibels
    double loop = 0;     // seconds; 0 for a sound that plays once
    float room = 0;      // the seconds that the reverb takes to die
    float echoTime = 0;
};

inline constexpr float kEffectLoudness = -14;
inline constexpr float kMusicLoudness = -19;

/// The `sounds` and `tracks` of all the files, by name. The files share their `instruments`.
std::map<std::string, Recipe> ReadRecipes(const std::vector<Data>& files);

}  // namespace ember::synth
