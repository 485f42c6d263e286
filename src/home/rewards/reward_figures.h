#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace ember {

class Skeleton;

/// How a pair of figures on a reward screen is dressed.
struct PairLook {
    int skin = 0;
    /// `MixSkinManager::kNoWeapon` for bare hands.
    int weapon = -1;
    /// Whose folder the idle is played from, as a weapon; none leaves the figures' animation alone.
    std::optional<int> idleOf;
};

/// Waits until the fire figure exists and then the ice figure, a frame at a time, and dresses both.
Routine DressPair(Ref<Skeleton> playerFire, Ref<Skeleton> playerIce, PairLook look);

}  // namespace ember
