#pragma once

#include "synth/samples.h"

// What a place adds to a sound. Both give only that, without the sound itself, and ring on past its end.

namespace ember::synth {

/// A room in which sound takes `seconds` to die.
Samples Reverb(const Samples& dry, float seconds);

/// Repeats `seconds` apart, each weaker and duller than the last.
Samples Echo(const Samples& dry, float seconds);

}  // namespace ember::synth
