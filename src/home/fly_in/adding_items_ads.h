#pragma once

#include "engine/graphics/picture.h"
#include "frame/pending_grant.h"
#include "frame/singleton.h"

namespace ember {

class Label;
class Sprite;
enum class NameItemPool;

enum class FLyingItemType { Heart, Coin, Magnet };

/// An older fly-in panel, which flies a fixed set of coins, or copies of a heart or a magnet, from itself to
/// the counters; and coins to the piggy bank. The screens use `AddItemEffectManager` instead.
class AddingItemsAds final : public SceneSingleton<AddingItemsAds> {
public:
    /// Shown while anything flies, and where every flight starts.
    Ref<Node> content;
    Template heartFlying;
    Template magnetFlying;
    /// Used again and again.
    std::vector<Ref<Node>> coinsEffect;
    Ref<Sprite> itemImage;
    Ref<Label> itemCountText;
    /// Coin, heart and magnet.
    std::vector<Picture> itemSprites;
    Ref<Node> coinTarget;
    Ref<Node> heartTarget;
    Ref<Node> magnetTarget;
    Ref<Node> pigTarget;

    static void Describe(Schema<AddingItemsAds>& schema);

    void ShowFlying(FLyingItemType type, int count);
    void ShowFlyingPig(int count);

private:
    void OnLoad() override;

    void ShowPanel(const Picture& picture, const std::string& text);
    Routine FlyHearts(int count);
    void LaunchHeart();
    Routine FlyCoins(int count);
    void LaunchCoin(Ref<Node> coin, const PendingGrant& share);
    Routine FlyMagnet(int count);
    void LaunchMagnet(const PendingGrant& seconds);
    Routine FlyToPig(int count);
    void LaunchPigCoin(Ref<Node> coin, const PendingGrant& share);
    void Burst(NameItemPool effect, const Ref<Node>& target) const;
    Routine EndFlight(float seconds, bool ofMagnet);

    /// Flights under way.
    int clickCount = 0;
};

}  // namespace ember
