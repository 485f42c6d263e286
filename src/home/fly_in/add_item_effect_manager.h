#pragma once

#include <functional>

#include "engine/graphics/picture.h"
#include "frame/pending_grant.h"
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

/// Flies rewarded icons into their counters, and credits each share as it lands. A reward that is still on
/// its way when the scene ends is credited all the same.
class AddItemEffectManager final : public SceneSingleton<AddItemEffectManager> {
public:
    /// Coin, heart and magnet.
    std::vector<Picture> itemSprites;
    /// An item in the world, a flying icon, and the badge with its value in the label of its first child.
    Template itemSpriteTemplate;
    Template itemUITemplate;
    Template itemRewardUITemplate;
    /// Where the badges show and the icons set out; their copies live under it.
    Ref<Node> itemRewardUIRect;
    Ref<Node> coinBarTarget;
    Ref<Node> heartBarTarget;
    Ref<Node> magnetBarTarget;
    /// Shown only while hearts fly in.
    Ref<Node> heartBarObject;
    /// Shown while any badge is up.
    Ref<Node> rewardItemPanel;
    /// Where the bursts of the counters go.
    Ref<Node> canvasForUI;
    /// Copies of each template that are made beforehand.
    int maxItems = 0;
    /// The seconds that an item in the world takes to reach its target.
    float minAnimDuration = 0.5f;
    float maxAnimDuration = 1;

    static void Describe(Schema<AddItemEffectManager>& schema);

    /// Shows "+value" and flies up to `amountItem` icons of a coin, heart or magnet reward, which credit the
    /// whole value between them. `callBack` follows once the badge has gone.
    void ShowItemsUI(ItemType itemType, int amountItem, int valueReward,
                     const std::function<void()>& callBack = {});
    /// Throws items in the world from one point to another; they credit nothing.
    void ShowItemsSprite(ItemType itemType, Vec2 collectedPos, Vec2 targetPos, int amount);
    void PrepareItems();

private:
    using Queue = std::vector<Ref<Node>>;

    void OnLoad() override;
    void OnCreate() override;

    void ShowBadge(Ref<Node> badge, ItemType itemType, int valueReward);
    Routine FlyIcons(ItemType itemType, std::vector<PendingGrant> shares, PendingGrant unflown,
                     Ref<Node> badge, std::function<void()> callBack);
    void LaunchIcon(ItemType itemType, Vec2 start, const PendingGrant& share);
    void Land(ItemType itemType, Ref<Node> icon, const PendingGrant& share);
    void PutAwayBadge(Ref<Node> badge);
    void ThrowItem(ItemType itemType, Vec2 collectedPos, Vec2 targetPos);

    const Picture& PictureOf(ItemType itemType) const;
    Ref<Node> TargetOf(ItemType itemType) const;
    Ref<Node> Take(Queue& queue, const Template& source, Ref<Node> parent);

    int countShowUI = 0;
    Queue itemsSpriteQueue;
    Queue itemsUIQueue;
    Queue itemsRewardUIQueue;
};

}  // namespace ember
