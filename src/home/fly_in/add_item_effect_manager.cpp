#include "home/fly_in/add_item_effect_manager.h"

namespace ember {

void AddItemEffectManager::Describe(Schema<AddItemEffectManager>&) {}
void AddItemEffectManager::ShowItemsUI(ItemType, int, int, std::function<void()>) {}
void AddItemEffectManager::ShowItemsSprite(ItemType, Vec2, Vec2, int) {}

}  // namespace ember
