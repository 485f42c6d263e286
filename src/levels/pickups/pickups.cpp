/*
 * Adds the components of the pickups, and the one for a jump's dust, to the registry.
 */
#include "levels/pickups/pickups.h"

#include "engine/scene/registry.h"
#include "levels/pickups/coin_item.h"
#include "levels/pickups/key_chest.h"
#include "levels/pickups/reward_items.h"

namespace ember {

void RegisterPickups(Registry& registry) {
    registry.Add<CoinItem, RewardPickup, HeartInGame, MagnetItem, KeyChest, SmokeJump1>();
}

}  // namespace ember
