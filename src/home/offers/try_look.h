#pragma once

#include <optional>

namespace ember::TryLook {

// What the try popups put on the heroes: what the player has not got, by chance.

/// A premium skin that is locked, or else any locked skin below `GameConfig::skinCount`; none when all are
/// owned.
std::optional<int> DrawLockedSkin();
/// A locked weapon, or else the one held.
int DrawLockedWeapon();
/// Puts the skin and the weapon on trial after a try popup's ad, and reports both as tried and in use.
void Wear(int skin, int weapon);

}  // namespace ember::TryLook
