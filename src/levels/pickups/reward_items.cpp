/*
 * Handles the heart and the magnet that a hero can touch in a level. A free one is recorded as
 * taken and granted at once; one that costs an ad gives its grant to Offer, which runs it after
 * the ad has been watched. Either way the grant sends the reward to the canvas from the pickup's
 * place and hides the pickup.
 */
#include "levels/pickups/reward_items.h"

#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton.h"
#include "frame/audio/audio_manager.h"
#include "frame/audio/vibration.h"
#include "frame/profile/game_config.h"
#include "levels/hud/game_play_canvas_controller.h"
#include "levels/pickups/hero_touch.h"
#include "services/ads/rewarded_offer.h"
#include "services/api.h"

namespace ember {
namespace {

/// The free heart has been taken, for good.
constexpr Saved<bool> GetFreeHeart{"GetFreeHeart"};
/// Free magnets taken. Only exactly one hides the free magnets, as the level records it.
constexpr Saved<int> GetFreeMagnet{"GetFreeMagnet"};

void ReleaseControls() { GamePlayCanvasController::Instance()->ResetControl(); }

// Adds to the time rather than setting it, so two magnets in a row give twice as much.
void AddMagnetTime() { GameConfig::MagnetTime += API::Instance()->gameRemote.MagnetTime; }

}  // namespace

void RewardPickup::Describe(Schema<RewardPickup>& schema) {
    schema.Field("isAds", &RewardPickup::isAds).Link("playerSkeleton", &RewardPickup::playerSkeleton);
}

void RewardPickup::SetAnimation(const std::string& name, bool loop, float speed) {
    playerSkeleton->Play(name, {.loop = loop, .speed = speed});
}

void RewardPickup::Present(bool isFreeOneTaken) {
    if (isFreeOneTaken && !isAds) return Hide();
    SetAnimation(isAds ? "free" : "collect", true, 1);
}

void RewardPickup::Offer(RewardID placement, const Callback<>& grant) {
    // The exchange returns the old value, so a touch during a running offer leaves here and starts
    // no second ad.
    if (std::exchange(isOffering, true)) return;
    ReleaseControls();
    Vibration::Vibrate(Vibration::MediumImpact);
    // Both outcomes go through this, so a cancelled ad also clears the flag and the pickup can be
    // touched again.
    const auto answered = [this] {
        isOffering = false;
        ReleaseControls();
    };
    OfferReward(placement,
                {this,
                 [answered, grant] {
                     answered();
                     grant();
                 }},
                {this, answered});
}

void HeartInGame::OnEnable() { Present(GetFreeHeart); }

void HeartInGame::OnTriggerEnter(Collider& other) {
    if (!IsHero(*other.node)) return;
    if (isAds) return Offer(RewardID::LiveInGame, {this, [this] { CollectHeart(false); }});
    // Once this is set, Present hides every free heart that is enabled later.
    GetFreeHeart = true;
    CollectHeart(true);
}

void HeartInGame::CollectHeart(bool isFree) {
    GamePlayCanvasController::Instance()->SetPosHeart(Place(), isFree ? 1 : GameConfig::HeartAdReward);
    Vibration::Vibrate(Vibration::MediumImpact);
    Hide();
}

void MagnetItem::OnStart() { Present(GetFreeMagnet == 1); }

void MagnetItem::OnTriggerEnter(Collider& other) {
    if (!IsHero(*other.node)) return;
    // Played before the ad check, so a magnet that costs an ad sounds at the touch, even if the ad
    // is then cancelled.
    PlaySound("MagnetCollect");
    if (isAds) return Offer(RewardID::MagnetGame, {this, [this] { Collect(); }});
    GetFreeMagnet += 1;
    // For the free path only, as Offer vibrates by itself.
    Vibration::Vibrate(Vibration::MediumImpact);
    Collect();
}

void MagnetItem::Collect() {
    AddMagnetTime();
    GamePlayCanvasController::Instance()->SetPosMagnet(Place());
    Hide();
}

}  // namespace ember
