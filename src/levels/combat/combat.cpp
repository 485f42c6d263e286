/*
 * Adds the combat components to the engine's registry in a single call, and keeps no state of its
 * own.
 */
#include "levels/combat/combat.h"

#include "engine/scene/registry.h"
#include "levels/combat/attack_controller.h"
#include "levels/combat/kill_effects.h"
#include "levels/combat/knife_in_game.h"

namespace ember {

void RegisterCombat(Registry& registry) {
    registry.Add<AttackController, EffDeath, GhostController, SetInsideMaskEffBlood, KnifeInGame>();
}

}  // namespace ember
