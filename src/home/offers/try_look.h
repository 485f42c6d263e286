#pragma once

#include <optional>

namespace ember::TryLook {

// What the try popups put on the heroes: what the player has not got, by chance.

/// A premium skin that is locked, or else any locked skin below `GameConfig::skinCount`; none when all are
/// owned.
std::optional<int> DrawLockedSkin();
/// A locked weapon, or else the one held.
int DrawLockedWeapon();

}  // namespace ember::TryLook
