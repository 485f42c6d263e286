#pragma once

#include <array>

#include "engine/core/random.h"
#include "engine/data/schema.h"
#include "synth/curve.h"
#include "synth/samples.h"

namespace ember::synth {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// A regular swing of pitch or level. In a recipe it is `[rate, depth]`.
struct Wobble {
    float rate = 0;
    float depth = 0;
};

/// The resonances of a mouth that moves through vowels. In a recipe it is a word such as "iea".
struct Vowels {
    std::array<Curve, 3> formants;  // hertz
};

/// A sine that bends the wave's phase, for bells, electric pianos and lasers.
struct Modulator {
    static void Describe(Schema<Modulator>& schema);

    float ratio = 1;  // to the note's frequency
    Curve depth;      // radians
};

void Decode(const Data& data, Wobble& wobble);
void Decode(const Data& data, Vowels& vowels);

/// How one note is made: an oscillator, then filters, then an envelope. Times are in seconds.
struct Voice {
    static void Describe(Schema<Voice>& schema);

    /// How long the voice holds a note that is written `noteLength` long.
    float HeldFor(float noteLength) const;
    /// One note, `shift` semitones above `pitch`. Its loudness is 0 dB whatever the settings, so that layers
    /// can be balanced by their numbers.
    Samples Play(float shift, float held, RandomStream& random) const;

    Wave wave = Wave::Sine;
    PitchCurve pitch{{{60}}};
    Wobble vibrato;              // depth in semitones
    float detune = 0;            // adds two oscillators, this many semitones above and below
    std::vector<Vec2> partials;  // sines to add, each [frequency ratio, level]
    float damping = 0;           // how fast the partials die: the higher ones, the faster
    Modulator fm;
    float breath = 0;  // noise to add
    float drive = 0;   // distortion

    Vowels vowels;
    float throat = 1;  // scales the vowels: 1.3 is a child, 0.7 a giant
    PitchCurve lowpass;
    PitchCurve highpass;
    PitchCurve bandpass;  // moves with the note, which gives noise a pitch
    float resonance = Filter::kFlat;

    float length = 0;
    float sweep = 0;  // the time that the curves take, if not the whole note
    float attack = 0.003f;
    float decay = 0;    // the time to fall to `sustain`
    float sustain = 0;  // share of the full level
    float release = 0.02f;
    Curve swell;     // scales the level
    Wobble tremolo;  // depth from 0 to 1
};

}  // namespace ember::synth
