#pragma once

#include "synth/recipe.h"

namespace ember::synth {

/// No sound goes above this, which leaves room for the mixer's resampling.
inline constexpr float kCeiling = 0.89f;

/// The finished sound, the same each time: at the recipe's loudness, or as near as its peaks allow.
Samples Render(const Recipe& recipe);

}  // namespace ember::synth
