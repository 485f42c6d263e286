#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/data/data.h"

namespace ember::synth {

// A pitch is counted in semitones: 60 is middle C, and 69 the A of 440 Hz.

float ToHertz(float pitch);
/// The pitch of a name such as "C4", "F#5" or "Bb2".
std::optional<int> ParseNote(std::string_view name);
/// Takes "C", "F#" or "Bb" off the front of the text, and gives its semitones above C.
std::optional<int> TakeNoteLetter(std::string_view& text);

/// A value that glides through evenly spaced points. In a recipe it is a list, or one number.
struct Curve {
    std::vector<float> points;

    explicit operator bool() const { return !points.empty(); }
    /// Stays at the last point once `progress` has passed 1.
    float At(float progress) const;
};

/// A curve of pitches, each written in hertz or as a note.
struct PitchCurve : Curve {};

void Decode(const Data& data, Curve& curve);
void Decode(const Data& data, PitchCurve& curve);

}  // namespace ember::synth
