/*
 * Runs two separate item flights over three pools of inactive nodes. For a reward, ShowItemsUI
 * puts up a badge, splits the value into grants and, once the badge has grown, starts a routine
 * that launches one icon after another; an icon pays its own grant on landing and returns to its
 * pool, and the badge is put away last. ShowItemsSprite only throws sprites through the world, and
 * shares just the pictures, the sounds and Take with the reward path. The count of open badges
 * decides when the common panel closes, so a ShowItemsUI call is matched by one PutAwayBadge.
 */
#include "home/fly_in/add_item_effect_manager.h"

#include "engine/animation/tween.h"
#include "engine/animation/tween_player.h"
#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "frame/audio/audio_manager.h"
#include "frame/events.h"
#include "frame/pool/pooling_manager.h"
#include "frame/profile/game_config.h"
#include "home/fly_in/flight.h"
#include "home/shown.h"

namespace ember {
namespace {

constexpr float kBadgeSeconds = 0.2f;
constexpr float kIconScale = 0.5f;
// Equal to the length of FlyInArc's flight, so an icon reaches half size just as it arrives.
constexpr float kIconSeconds = 1;
constexpr float kSecondsBetweenIcons = 0.1f;
/// After the last icon has set out and its pause is over.
constexpr float kBadgeStaysSeconds = 1;

constexpr float kItemScale = 0.4f;
constexpr float kItemHopSideways = 0.3f;
constexpr float kItemHopDown = 0.1f;
constexpr float kItemHopHeight = 0.5f;
constexpr float kItemHopSeconds = 0.3f;

size_t SlotOf(ItemType itemType) {
    switch (itemType) {
        case ItemType::Heart: return 1;
        case ItemType::Magnet: return 2;
        default: return 0;
    }
}

std::string BadgeText(ItemType itemType, int value) {
    return itemType == ItemType::Magnet ? fmt::format("+{}s", value) : fmt::format("+{}", value);
}

std::string_view LandingSound(ItemType itemType) {
    return itemType == ItemType::Coin ? "Diamon" : "HeartCollect";
}

NameItemPool BurstOf(ItemType itemType) {
    switch (itemType) {
        case ItemType::Heart: return NameItemPool::HeartItemCollectVFX;
        case ItemType::Magnet: return NameItemPool::MagnetItemCollectVFX;
        default: return NameItemPool::CoinItemCollectVFX;
    }
}

// Every type but Heart and Magnet falls back to gold, in step with the default picture, burst and
// target: a ChestCoin reward is paid as gold.
PendingGrant CreditOf(ItemType itemType, int share) {
    switch (itemType) {
        case ItemType::Heart: return Credit(GameConfig::Heart, share);
        case ItemType::Magnet: return Credit(GameConfig::MagnetTime, share);
        default: return Credit(GameConfig::Gold, share);
    }
}

}  // namespace

void AddItemEffectManager::Describe(Schema<AddItemEffectManager>& schema) {
    schema.Field("itemSprites", &AddItemEffectManager::itemSprites)
        .Field("itemSpriteTemplate", &AddItemEffectManager::itemSpriteTemplate)
        .Field("itemUITemplate", &AddItemEffectManager::itemUITemplate)
        .Field("itemRewardUITemplate", &AddItemEffectManager::itemRewardUITemplate)
        .Link("itemRewardUIRect", &AddItemEffectManager::itemRewardUIRect)
        .Link("coinBarTarget", &AddItemEffectManager::coinBarTarget)
        .Link("heartBarTarget", &AddItemEffectManager::heartBarTarget)
        .Link("magnetBarTarget", &AddItemEffectManager::magnetBarTarget)
        .Link("heartBarObject", &AddItemEffectManager::heartBarObject)
        .Link("rewardItemPanel", &AddItemEffectManager::rewardItemPanel)
        .Link("canvasForUI", &AddItemEffectManager::canvasForUI)
        .Field("maxItems", &AddItemEffectManager::maxItems)
        .Field("minAnimDuration", &AddItemEffectManager::minAnimDuration)
        .Field("maxAnimDuration", &AddItemEffectManager::maxAnimDuration);
}

void AddItemEffectManager::OnLoad() {
    // PictureOf indexes with the 0 to 2 of SlotOf and checks nothing itself, so a list of any
    // other length is refused at load.
    if (itemSprites.size() != 3) throw Fault("itemSprites needs the coin, the heart and the magnet");
}

void AddItemEffectManager::OnCreate() {
    if (!CheckInstance()) return;
    PrepareItems();
}

void AddItemEffectManager::PrepareItems() {
    // One turn makes a copy for each of the three queues, so a maxItems of 5 gives fifteen nodes.
    // This is no upper limit: Take makes more when a queue runs dry.
    for (int made = 0; made < maxItems; ++made) {
        for (auto [queue, source, parent] :
             {std::tuple{&itemsSpriteQueue, &itemSpriteTemplate, node},
              std::tuple{&itemsUIQueue, &itemUITemplate, itemRewardUIRect},
              std::tuple{&itemsRewardUIQueue, &itemRewardUITemplate, itemRewardUIRect}}) {
            const Ref<Node> copy = source->Instantiate({.parent = parent});
            copy->SetActive(false);
            queue->push_back(copy);
        }
    }
}

void AddItemEffectManager::ShowItemsUI(ItemType itemType, int amountItem, int valueReward,
                                       const std::function<void()>& callBack) {
    ++countShowUI;
    const Ref<Node> badge = Take(itemsRewardUIQueue, itemRewardUITemplate, itemRewardUIRect);
    ShowBadge(badge, itemType, valueReward);
    // Owed from now on, in case the scene ends before they land. Without icons, the badge carries the value.
    std::vector<PendingGrant> shares;
    // Never more icons than units, so no icon carries zero: 3 coins with an amountItem of 10 give
    // three shares of 1, while 10 coins over 4 icons give 2, 2, 2 and 4. If either number is zero
    // or less, the list stays empty.
    for (const int share : SplitEvenly(valueReward, std::min(amountItem, valueReward)))
        shares.push_back(CreditOf(itemType, share));
    // Holds the whole value only when no icon flies, for instance 5 coins with an amountItem of 0.
    // Otherwise it is worth 0, or the value would be credited twice. A negative reward counts as
    // 0.
    const PendingGrant unflown = CreditOf(itemType, shares.empty() ? std::max(valueReward, 0) : 0);
    // Copies what it needs, because it runs after ShowItemsUI has returned and its arguments may
    // be gone.
    const auto fly = [=, this] {
        Tween::StopAll(badge);
        Start(FlyIcons(itemType, shares, unflown, badge, callBack));
    };
    Tween::Scale(badge, 1, kBadgeSeconds).Eased(Ease::OutBack).OnComplete({this, fly});
}

void AddItemEffectManager::ShowBadge(Ref<Node> badge, ItemType itemType, int valueReward) {
    // The growth in ShowItemsUI starts from this zero; a badge from the pool still has the scale
    // of its last use.
    badge->SetLocalScale(0);
    badge->SetPosition(itemRewardUIRect->Position());
    badge->Get<Sprite>()->image = PictureOf(itemType);
    badge->Child(0)->Get<Label>()->text = BadgeText(itemType, valueReward);
    if (itemType == ItemType::Heart) SetShown(heartBarObject, true);
    badge->SetActive(true);
    SetShown(rewardItemPanel, true);
}

Routine AddItemEffectManager::FlyIcons(ItemType itemType, std::vector<PendingGrant> shares,
                                       PendingGrant unflown, Ref<Node> badge,
                                       std::function<void()> callBack) {
    const Vec2 start = itemRewardUIRect->Position();
    for (PendingGrant& share : shares) {
        LaunchIcon(itemType, start, std::exchange(share, {}));
        co_await GameSeconds(kSecondsBetweenIcons);
    }
    // Long enough for the last icon to land first. With four icons, the last sets out at 0.3 s and
    // lands at 1.3 s, while this wait ends at 1.4 s; a much shorter stay would run callBack before
    // the whole value is credited.
    co_await GameSeconds(kBadgeStaysSeconds);
    unflown.Pay();
    PutAwayBadge(badge);
    if (callBack) callBack();
}

void AddItemEffectManager::LaunchIcon(ItemType itemType, Vec2 start, const PendingGrant& share) {
    const Ref<Node> icon = Take(itemsUIQueue, itemUITemplate, itemRewardUIRect);
    // A pooled icon still has the place and the half size of its last flight, so both are reset
    // before it is switched on.
    icon->SetPosition(start);
    icon->SetLocalScale(1);
    icon->Get<Sprite>()->image = PictureOf(itemType);
    icon->SetActive(true);
    Tween::Scale(icon, kIconScale, kIconSeconds).Eased(Ease::Linear);
    const auto land = [this, itemType, icon, share] { Land(itemType, icon, share); };
    FlyInArc(icon, TargetOf(itemType)->Position()).OnComplete({this, land});
}

void AddItemEffectManager::Land(ItemType itemType, Ref<Node> icon, const PendingGrant& share) {
    const Vec2 target = TargetOf(itemType)->Position();
    if (const Ref<Node> burst = PoolingManager::Instance()->GetVFX(BurstOf(itemType), target, canvasForUI)) {
        burst->SetLocalScale(1);
        TweenPlayer::RestartAll(burst);
    }
    // Paid before the event, so that listeners to UpdateCoin find the new balance.
    share.Pay();
    PlaySound(LandingSound(itemType));
    PostEvent(this, EventID::UpdateCoin);
    icon->SetActive(false);
    // Ends the shrinking as well, so that no old tween acts on the icon once Take hands it out
    // again.
    Tween::StopAll(icon);
    itemsUIQueue.push_back(icon);
}

void AddItemEffectManager::PutAwayBadge(Ref<Node> badge) {
    badge->SetActive(false);
    itemsRewardUIQueue.push_back(badge);
    // With two badges up, the first to finish lowers the count to 1 and leaves the panel and the
    // heart bar alone; the second brings it to 0 and closes both.
    if (--countShowUI > 0) return;
    SetShown(rewardItemPanel, false);
    SetShown(heartBarObject, false);
}

void AddItemEffectManager::ShowItemsSprite(ItemType itemType, Vec2 collectedPos, Vec2 targetPos, int amount) {
    for (int thrown = 0; thrown < amount; ++thrown) ThrowItem(itemType, collectedPos, targetPos);
}

// Two tweens in a row: a hop that ends up to 0.3 to either side and 0.1 below the starting point,
// then, from its completion, the flight to targetPos. The node goes back to its queue only after
// the second.
void AddItemEffectManager::ThrowItem(ItemType itemType, Vec2 collectedPos, Vec2 targetPos) {
    const Ref<Node> item = Take(itemsSpriteQueue, itemSpriteTemplate, node);
    item->Get<Sprite>()->image = PictureOf(itemType);
    item->SetLocalScale(kItemScale);
    item->SetPosition(collectedPos);
    item->SetActive(true);
    const Vec2 hop{collectedPos.x + DecorRandom().Range(-kItemHopSideways, kItemHopSideways),
                   collectedPos.y - kItemHopDown};
    const float flight = DecorRandom().Range(minAnimDuration, maxAnimDuration);
    const auto arrive = [this, item, itemType] {
        PlaySound(LandingSound(itemType));
        item->SetActive(false);
        itemsSpriteQueue.push_back(item);
    };
    const auto fly = [=, this] {
        Tween::Move(item, targetPos, flight).Eased(Ease::InOutQuint).OnComplete({this, arrive});
    };
    Tween::Jump(item, hop, kItemHopHeight, kItemHopSeconds).Eased(Ease::InOutBounce).OnComplete({this, fly});
}

const Picture& AddItemEffectManager::PictureOf(ItemType itemType) const {
    return itemSprites[SlotOf(itemType)];
}

Ref<Node> AddItemEffectManager::TargetOf(ItemType itemType) const {
    switch (itemType) {
        case ItemType::Heart: return heartBarTarget;
        case ItemType::Magnet: return magnetBarTarget;
        default: return coinBarTarget;
    }
}

// A pooled node comes as its last user left it, so the caller has to set its picture, scale and
// position and switch it on.
Ref<Node> AddItemEffectManager::Take(Queue& queue, const Template& source, Ref<Node> parent) {
    // Empty refs go first, so that the queue cannot hand one out.
    std::erase(queue, Ref<Node>());
    if (queue.empty()) return source.Instantiate({.parent = parent});
    const Ref<Node> copy = queue.back();
    queue.pop_back();
    return copy;
}

}  // namespace ember
