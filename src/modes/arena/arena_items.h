/*
 * Declares the components that stand in a room of type ITEM, plus the weapon picture dropped by a
 * boss. ItemBase carries the kind, amount and label, and its virtual Init lets a room fill an item
 * without knowing the subclass. ColoredItem adds the tint shared by levers and spikes.
 */
#pragma once

#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "modes/arena/arena_data.h"

namespace ember {

/// What a room holds instead of enemies.
class ItemBase : public Component {
public:
    ItemType itemType = ItemType::IncreasedDamage;
    Ref<Label> displayValueText;
    // Its meaning follows itemType: an amount of damage for one kind, the coins of a chest for
    // another.
    int value = 0;

    static void Describe(Schema<ItemBase>& schema);

    // Does nothing unless overridden, so calling it on a chest, lever or spike leaves the item in
    // place.
    virtual void DestroyObject() {}
    virtual void Init(ItemType type, int amount);
};

/// A potion that raises, lowers or multiplies the damage, or weakens the bosses.
class DamageItemController final : public ItemBase {
public:
    Ref<Label> titleText;
    Ref<Sprite> itemSpriteRender;
    /// By boss look.
    std::vector<std::string> listHeadBoss;

    static void Describe(Schema<DamageItemController>& schema);

    void Init(ItemType type, int amount) override;
    // Hides the node and does not destroy it, so references to the potion stay usable.
    void DestroyObject() override { node->SetActive(false); }

private:
    void UpdateText();
    void SetForItemReducingDameBoss();
};

class ChestItemController final : public ItemBase {
public:
    // When empty, the reward sprite keeps the image it already has.
    std::string coinSprite;
    Ref<Sprite> rewardDisplaySpriterender;
    Ref<Label> rewardValueText;
    Ref<Node> rewardObject;
    Ref<Skeleton> chestSkeleton;
    // Name of the last animation asked for; SetAnimation compares against it to ignore repeats.
    std::string currentChestAnimState;

    static void Describe(Schema<ChestItemController>& schema);

    void Init(ItemType type, int amount) override;
    void SetUpStart(SpawnDirection direction);
    void OpenChest();
    void SetAnimation(const std::string& name, bool loop, float time, std::function<void()> done = {});

private:
    void SetUpRewardChest();
};

/// Pictures tinted by a lever's colour, and white once it is off.
class ColoredItem : public ItemBase {
public:
    // Keeps the pairing colour even after Whiten has bleached the pictures.
    ItemColor color = ItemColor::None;
    std::vector<Ref<Sprite>> colorPictures;

    static void Describe(Schema<ColoredItem>& schema);

    void InitColor(ItemColor next);

protected:
    void Whiten();
};

class LeverSpikeController final : public ColoredItem {
public:
    Ref<Node> handleObject;

    static void Describe(Schema<LeverSpikeController>& schema);

    // Not virtual and not shared with the spikes' TurnOff, so a caller needs the concrete type.
    void TurnOff();
};

class SpikeMoveWithLeverController final : public ColoredItem {
public:
    std::vector<Ref<Node>> spikeMoveObject;

    static void Describe(Schema<SpikeMoveWithLeverController>& schema);

    void Init(ItemType type, int amount) override;
    void TurnOff();
};

/// The weapon that a boss drops.
class WeaponItemController final : public Component {
public:
    Ref<Sprite> displaySpriteRender;
    // Indexed directly by weapon id, so the order of the entries matters.
    std::vector<std::string> listWeaponSprite;

    static void Describe(Schema<WeaponItemController>& schema);

    void SetSprite(int id);
};

}  // namespace ember
