/*
 * Sets up and animates what item rooms hold, and the weapon picture that a boss leaves behind.
 * Init stores the kind and amount in the ItemBase fields, and the subclasses then derive their
 * labels and pictures from those fields. Later calls change the look: OpenChest reveals a reward,
 * and the TurnOff methods move a lever or its spikes and bleach their tint. Many linked parts are
 * optional and are tested before use.
 */
#include "modes/arena/arena_items.h"

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "frame/localization/custom_localization.h"
#include "frame/profile/game_config.h"
#include "modes/arena/arena_actors.h"
#include "modes/arena/arena_animation.h"

namespace ember {

void ItemBase::Describe(Schema<ItemBase>& schema) {
    schema.Link("displayValueText", &ItemBase::displayValueText);
}

void ItemBase::Init(ItemType type, int amount) {
    itemType = type;
    value = amount;
}

void DamageItemController::Describe(Schema<DamageItemController>& schema) {
    schema.Include<ItemBase>()
        .Link("titleText", &DamageItemController::titleText)
        .Link("itemSpriteRender", &DamageItemController::itemSpriteRender)
        .Field("listHeadBoss", &DamageItemController::listHeadBoss);
}

// The base call must come first, because UpdateText reads the itemType and value that it stores.
void DamageItemController::Init(ItemType type, int amount) {
    ItemBase::Init(type, amount);
    UpdateText();
}

// The title is blanked on each call and filled again just for the boss potion; kinds outside the
// switch get an empty value label.
void DamageItemController::UpdateText() {
    if (titleText) titleText->SetText("");
    if (!displayValueText) return;
    switch (itemType) {
        case ItemType::IncreasedDamage:
        case ItemType::ReducingDamage:
        case ItemType::XDamage:
        case ItemType::ReducingPercentDamage: displayValueText->SetText(ChangeText(value, itemType)); break;
        case ItemType::ReducingDameOfBoss: SetForItemReducingDameBoss(); break;
        default: displayValueText->SetText("");
    }
}

// Relies on UpdateText having returned early when displayValueText is null. A value of 5 reads
// "-5" under the boss title.
void DamageItemController::SetForItemReducingDameBoss() {
    if (titleText) titleText->SetText(CustomLocalization::Get("BOSS"));
    displayValueText->SetText(fmt::format("-{}", value));
    // A negative skin id becomes a huge size_t, so the one range test below rejects it and the
    // sprite keeps its image.
    const auto look = static_cast<size_t>(GameConfig::ArenaBossSkinSelectedID.Get());
    if (itemSpriteRender && look < listHeadBoss.size()) itemSpriteRender->SetImage(listHeadBoss[look]);
    displayValueText->node->Move({0, -0.3f});
}

void ChestItemController::Describe(Schema<ChestItemController>& schema) {
    schema.Include<ItemBase>()
        .Field("coinSprite", &ChestItemController::coinSprite)
        .Link("rewardDisplaySpriterender", &ChestItemController::rewardDisplaySpriterender)
        .Link("rewardValueText", &ChestItemController::rewardValueText)
        .Link("rewardObject", &ChestItemController::rewardObject)
        .Link("chestSkeleton", &ChestItemController::chestSkeleton);
}

void ChestItemController::Init(ItemType type, int amount) {
    ItemBase::Init(type, amount);
    SetUpRewardChest();
}

// The reward stays hidden until OpenChest's callback shows it. Kinds other than ChestCoin keep the
// picture and text they came with.
void ChestItemController::SetUpRewardChest() {
    if (rewardObject) rewardObject->SetActive(false);
    if (itemType != ItemType::ChestCoin) return;
    if (rewardDisplaySpriterender && !coinSprite.empty()) rewardDisplaySpriterender->SetImage(coinSprite);
    if (rewardValueText) rewardValueText->SetText(std::to_string(value));
}

void ChestItemController::SetUpStart(SpawnDirection direction) {
    // A negative x scale mirrors the chest for the left side; both axes stay at half size.
    node->SetLocalScale({direction == SpawnDirection::Left ? -0.5f : 0.5f, 0.5f});
}

// The reward appears from the animation's callback. A second call does nothing, since SetAnimation
// returns early when "open" is already the current state.
void ChestItemController::OpenChest() {
    SetAnimation("open", false, 1, [this] {
        if (rewardObject) rewardObject->SetActive(true);
    });
}

void ChestItemController::SetAnimation(const std::string& name, bool loop, float time,
                                       std::function<void()> done) {
    // Asking for the current state again neither restarts the animation nor calls done, so callers
    // must not count on the callback for a repeated name.
    if (name == currentChestAnimState) return;
    PlayArenaAnimation(chestSkeleton, *this, name, loop, time, std::move(done));
    currentChestAnimState = name;
}

void ColoredItem::Describe(Schema<ColoredItem>& schema) {
    schema.Include<ItemBase>().Link("colorPictures", &ColoredItem::colorPictures);
}

void ColoredItem::InitColor(ItemColor next) {
    color = next;
    // None is remembered but leaves the pictures untinted; past this line, whatever is not Red
    // turns blue.
    if (next == ItemColor::None) return;
    const Color tint = next == ItemColor::Red ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1};
    for (const Ref<Sprite>& picture : colorPictures) picture->color = tint;
}

void ColoredItem::Whiten() {
    for (const Ref<Sprite>& picture : colorPictures) picture->color = Color{1, 1, 1, 1};
}

void LeverSpikeController::Describe(Schema<LeverSpikeController>& schema) {
    schema.Include<ColoredItem>().Link("handleObject", &LeverSpikeController::handleObject);
}

void LeverSpikeController::TurnOff() {
    if (handleObject) {
        // Earlier tweens are stopped first so that two of them do not pull the handle at once.
        Tween::StopAll(handleObject);
        Tween::LocalRotate(handleObject, 30, 0.5f).Eased(Ease::Linear);
    }
    Whiten();
}

void SpikeMoveWithLeverController::Describe(Schema<SpikeMoveWithLeverController>& schema) {
    schema.Include<ColoredItem>().Link("spikeMoveObject", &SpikeMoveWithLeverController::spikeMoveObject);
}

// The label always carries a minus sign, as spikes take damage away: an amount of 5 reads "-5".
void SpikeMoveWithLeverController::Init(ItemType type, int amount) {
    ItemBase::Init(type, amount);
    if (displayValueText) displayValueText->SetText(fmt::format("-{}", amount));
}

// Each spike sinks to the same local height of -0.5, wherever it stood. Whiten changes the
// pictures but not the color field, so the pairing with the lever survives.
void SpikeMoveWithLeverController::TurnOff() {
    for (const Ref<Node>& spike : spikeMoveObject) {
        Tween::StopAll(spike);
        Tween::LocalMoveY(spike, -0.5f, 0.5f).Eased(Ease::Linear);
    }
    Whiten();
    if (displayValueText) displayValueText->node->SetActive(false);
}

void WeaponItemController::Describe(Schema<WeaponItemController>& schema) {
    schema.Link("displaySpriteRender", &WeaponItemController::displaySpriteRender)
        .Field("listWeaponSprite", &WeaponItemController::listWeaponSprite);
}

void WeaponItemController::SetSprite(int id) {
    // The test for a negative id must precede the cast. An id of -1, which the level uses for no
    // weapon, leaves the sprite as it is.
    if (displaySpriteRender && id >= 0 && static_cast<size_t>(id) < listWeaponSprite.size())
        displaySpriteRender->SetImage(listWeaponSprite[static_cast<size_t>(id)]);
}

}  // namespace ember
