/*
 * Adds the component types for enemies, their manager, bubbles and sounds to the given registry in
 * one call.
 */
#include "levels/enemies/enemies.h"

#include "engine/scene/registry.h"
#include "levels/enemies/enemy_audio.h"
#include "levels/enemies/enemy_bubble.h"
#include "levels/enemies/enemy_control.h"

namespace ember {

void RegisterEnemies(Registry& registry) {
    registry.Add<EnemyControl, EnemyManager, EnemyShowEmojiByColor, EmojiController, EnemyAudio>();
}

}  // namespace ember
