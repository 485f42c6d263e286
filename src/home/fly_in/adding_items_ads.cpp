/*
 * Flies hearts, coins or a magnet from a panel to their counters, and coins to a piggy bank, each
 * kind in a coroutine of its own. ShowFlying and ShowFlyingPig raise clickCount, fill in the panel
 * and start the routine, which waits briefly, launches its nodes at intervals and finishes by
 * starting EndFlight. That lowers the count again, and the flight that brings it to zero hides the
 * panel. Hearts and magnets are fresh copies destroyed on landing, while coins come from the fixed
 * coinsEffect set and are put back for the next flight.
 */
#include "home/fly_in/adding_items_ads.h"

#include "engine/animation/tween.h"
#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "frame/audio/audio_manager.h"
#include "frame/events.h"
#include "frame/pool/pooling_manager.h"
#include "frame/profile/game_config.h"
#include "home/fly_in/flight.h"

namespace ember {
namespace {

constexpr float kFirstWait = 0.5f;
constexpr float kBetweenHearts = 0.3f;
constexpr float kBetweenCoins = 0.1f;
constexpr float kCoinScale = 0.9f;
constexpr float kStraightFlight = 0.5f;
/// Only every third coin flies to the piggy bank.
constexpr size_t kPigCoinEvery = 3;
constexpr float kMagnetBarStays = 1;

}  // namespace

void AddingItemsAds::Describe(Schema<AddingItemsAds>& schema) {
    schema.Link("content", &AddingItemsAds::content)
        .Field("heartFlying", &AddingItemsAds::heartFlying)
        .Field("magnetFlying", &AddingItemsAds::magnetFlying)
        .Link("coinsEffect", &AddingItemsAds::coinsEffect)
        .Link("itemImage", &AddingItemsAds::itemImage)
        .Link("itemCountText", &AddingItemsAds::itemCountText)
        .Field("itemSprites", &AddingItemsAds::itemSprites)
        .Link("coinTarget", &AddingItemsAds::coinTarget)
        .Link("heartTarget", &AddingItemsAds::heartTarget)
        .Link("magnetTarget", &AddingItemsAds::magnetTarget)
        .Link("pigTarget", &AddingItemsAds::pigTarget);
}

void AddingItemsAds::OnLoad() {
    if (itemSprites.size() != 3) throw Fault("itemSprites needs the coin, the heart and the magnet");
}

void AddingItemsAds::ShowFlying(FLyingItemType type, int count) {
    ++clickCount;
    switch (type) {
        case FLyingItemType::Heart:
            ShowPanel(itemSprites[1], fmt::format("+{}", count));
            Start(FlyHearts(count));
            break;
        case FLyingItemType::Coin:
            ShowPanel(itemSprites[0], fmt::format("+{}", count));
            Start(FlyCoins(count));
            break;
        case FLyingItemType::Magnet:
            ShowPanel(itemSprites[2], fmt::format("+{}s", count));
            Start(FlyMagnet(count));
            break;
    }
    content->SetActive(true);
}

void AddingItemsAds::ShowFlyingPig(int count) {
    ++clickCount;
    ShowPanel(itemSprites[0], fmt::format("+{}", count));
    Start(FlyToPig(count));
}

void AddingItemsAds::ShowPanel(const Picture& picture, const std::string& text) {
    itemImage->image = picture;
    itemCountText->text = text;
}

Routine AddingItemsAds::FlyHearts(int count) {
    co_await GameSeconds(kFirstWait);
    for (int flown = 0; flown < count; ++flown) {
        LaunchHeart();
        co_await GameSeconds(kBetweenHearts);
    }
    // The last heart set out 0.3 s ago and flies for one second, so the further second in
    // EndFlight outlasts it. With three hearts, launches fall at 0.5, 0.8 and 1.1 s, the last
    // landing at 2.1 s and the hiding at 2.4 s.
    Start(EndFlight(1, false));
}

void AddingItemsAds::LaunchHeart() {
    // The copy hangs beside the panel and not under it, so hiding content does not hide a heart
    // still in flight.
    const Ref<Node> heart =
        heartFlying.Instantiate({.parent = content->Parent(), .position = content->Position()});
    // A heart counts from its launch, unlike coins and magnet seconds, which are paid on landing;
    // the event in land only announces it.
    GameConfig::Heart += 1;
    const auto land = [this, heart] {
        Burst(NameItemPool::HeartItemCollectVFX, heartTarget);
        PlaySound("HeartCollect");
        PostEvent(this, EventID::UpdateCoin);
        heart->Destroy();
    };
    FlyInArc(heart, heartTarget->Position()).OnComplete({this, land});
}

Routine AddingItemsAds::FlyCoins(int count) {
    // One share for every coin of the set, however small the count, so the indexes below match.
    // With nine coins, 100 gold becomes eight shares of 11 and one of 12, and 5 gold becomes eight
    // of 0 and a last one of 5.
    const std::vector<PendingGrant> shares = CreditsOf(GameConfig::Gold, count, coinsEffect.size());
    co_await GameSeconds(kFirstWait);
    for (size_t index = 0; index < coinsEffect.size(); ++index) {
        LaunchCoin(coinsEffect[index], shares[index]);
        co_await GameSeconds(kBetweenCoins);
    }
    Start(EndFlight(1, false));
}

void AddingItemsAds::LaunchCoin(Ref<Node> coin, const PendingGrant& share) {
    coin->SetActive(true);
    Tween::Scale(coin, kCoinScale, 1).Eased(Ease::Linear);
    const auto land = [this, coin, share] {
        Burst(NameItemPool::CoinItemCollectVFX, coinTarget);
        PlaySound("Diamon");
        coin->SetActive(false);
        share.Pay();
        PostEvent(this, EventID::UpdateCoin);
        // FlyInArc starts from wherever the coin stands, so the coin goes back to the panel at
        // full size for its next flight.
        coin->SetPosition(content->Position());
        coin->SetLocalScale(1);
    };
    FlyInArc(coin, coinTarget->Position()).OnComplete({this, land});
}

Routine AddingItemsAds::FlyMagnet(int count) {
    // Cancels the hiding left over from an earlier magnet, which would otherwise switch the bar
    // off during this flight.
    Stop("HideMagnetBar");
    magnetTarget->Parent()->SetActive(true);
    const PendingGrant seconds = Credit(GameConfig::MagnetTime, count);
    co_await GameSeconds(kFirstWait);
    LaunchMagnet(seconds);
    co_await GameSeconds(kBetweenCoins);
    Start(EndFlight(kStraightFlight, true));
}

void AddingItemsAds::LaunchMagnet(const PendingGrant& seconds) {
    const Ref<Node> magnet =
        magnetFlying.Instantiate({.parent = content->Parent(), .position = content->Position()});
    PlaySound("Diamon");
    const auto land = [this, magnet, seconds] {
        Burst(NameItemPool::MagnetItemCollectVFX, magnetTarget);
        seconds.Pay();
        PostEvent(this, EventID::UpdateMagnetTime);
        magnet->Destroy();
    };
    Tween::Move(magnet, magnetTarget->Position(), kStraightFlight)
        .Eased(Ease::Linear)
        .OnComplete({this, land});
}

Routine AddingItemsAds::FlyToPig(int count) {
    std::vector<Ref<Node>> flying;
    // Picks indexes 2, 5, 8 and so on: of nine coins three fly, and 100 gold is split between them
    // as 33, 33 and 34.
    for (size_t index = kPigCoinEvery - 1; index < coinsEffect.size(); index += kPigCoinEvery)
        flying.push_back(coinsEffect[index]);
    const std::vector<PendingGrant> shares = CreditsOf(GameConfig::GoldPig, count, flying.size());
    co_await GameSeconds(kFirstWait);
    for (size_t index = 0; index < flying.size(); ++index) {
        LaunchPigCoin(flying[index], shares[index]);
        co_await GameSeconds(kBetweenCoins);
    }
    Start(EndFlight(kStraightFlight, false));
}

void AddingItemsAds::LaunchPigCoin(Ref<Node> coin, const PendingGrant& share) {
    coin->SetActive(true);
    PlaySound("Diamon");
    const auto land = [this, coin, share] {
        coin->SetActive(false);
        share.Pay();
        PostEvent(this, EventID::UpdateCoin);
        coin->SetPosition(content->Position());
    };
    // The coin keeps its scale on this way, so landing has only its position to restore.
    Tween::Move(coin, pigTarget->Position(), kStraightFlight).OnComplete({this, land});
}

void AddingItemsAds::Burst(NameItemPool effect, const Ref<Node>& target) const {
    PoolingManager::Instance()->GetVFX(effect, target->Position(), target->Parent());
}

Routine AddingItemsAds::EndFlight(float seconds, bool ofMagnet) {
    // The magnet's bar has its own timer, whatever else is flying: 0.5 s for the flight and one
    // more second in which the new time can be read.
    if (ofMagnet) {
        Delay("HideMagnetBar", seconds + kMagnetBarStays,
              [this] { magnetTarget->Parent()->SetActive(false); });
    }
    // While other flights are under way, this one leaves the panel to them. With two running, the
    // first lowers the count to 1 and stops here; the second reaches 0, waits for its last node
    // and hides the panel.
    if (--clickCount > 0) co_return;
    co_await GameSeconds(seconds);
    content->SetActive(false);
}

}  // namespace ember
