/*
 * Makes the two heroes and their animation controller known to the engine's registry.
 */
#include "levels/heroes/heroes.h"

#include "engine/scene/registry.h"
#include "levels/heroes/hero_controller.h"
#include "levels/heroes/player_animation_controller.h"

namespace ember {

void RegisterHeroes(Registry& registry) {
    registry.Add<FireController, IceController, PlayerAnimationController>();
}

}  // namespace ember
