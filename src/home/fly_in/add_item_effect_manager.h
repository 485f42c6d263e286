#pragma once

#include "frame/singleton.h"

namespace ember {

/// The kinds of item that the rewards fly in, and that the arena's rooms hold.
enum class ItemType {
    IncreasedDamage,
    ReducingDamage,
    Coin,
    Heart,
    Magnet,
    ChestCoin,
    XDamage,
    ReducingDameOfBoss,
    ReducingPercentDamage,
    LeverSpike,
    SpikeMoveWithLever,
};

/// Flies rewarded icons into their counters, and credits each share as it lands.
class AddItemEffectManager final : public SceneSingleton<AddItemEffectManager> {
public:
    static void Describe(Schema<AddItemEffectManager>& schema);

    void ShowItemsUI(ItemType itemType, int amountItem, int valueReward, std::function<void()> callBack = {});
    void ShowItemsSprite(ItemType itemType, Vec2 collectedPos, Vec2 targetPos, int amount);
};

}  // namespace ember
