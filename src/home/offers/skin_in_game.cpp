/*
 * Offers one locked skin inside a level as a pickup. On creation a skin is drawn by chance, put on
 * two small figures and advertised by a looping animation; with nothing to draw, the pickup hides
 * itself. A hero's touch then asks for an ad, whose success starts the trial and removes the
 * pickup, and whose failure leaves it to be touched again.
 */
#include "home/offers/skin_in_game.h"

#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton.h"
#include "frame/audio/audio_manager.h"
#include "frame/audio/vibration.h"
#include "frame/chance.h"
#include "frame/figures/mix_skin.h"
#include "frame/profile/game_config.h"
#include "home/catalogue/catalogue.h"
#include "home/shop/hero_pair.h"
#include "levels/hud/game_play_canvas_controller.h"
#include "levels/pickups/hero_touch.h"
#include "services/ads/rewarded_offer.h"
#include "services/analytics/analytics_service.h"

namespace ember {
namespace {

void ReleaseControls() { GamePlayCanvasController::Instance()->ResetControl(); }

// The selected skin is left out even when it is locked, so the offer is a change of look.
bool IsCandidate(int id) { return !GameConfig::IsUnlockedSkin(id) && id != GameConfig::SelectedSkin; }

void AppendCandidates(std::vector<int>& candidates, const auto& list) {
    std::ranges::copy_if(list, std::back_inserter(candidates), &IsCandidate);
}

}  // namespace

void SkinInGame::Describe(Schema<SkinInGame>& schema) {
    schema.Link("itemSkeleton", &SkinInGame::itemSkeleton)
        .Link("boySkeleton", &SkinInGame::boySkeleton)
        .Link("girlSkeleton", &SkinInGame::girlSkeleton);
}

void SkinInGame::SetAnimation(const std::string& name, bool loop, float time) {
    itemSkeleton->Play(name, {.loop = loop, .speed = time});
}

void SkinInGame::OnCreate() {
    // The draw comes first, since both later calls read skinIndex.
    GetIdSkinAvailable();
    Start(SetSkinPlayer());
    SetItemAnim();
}

void SkinInGame::GetIdSkinAvailable() {
    listAllIdSkinAvailable.clear();
    AppendCandidates(listAllIdSkinAvailable, GameConfig::skinCoinDefaults);
    AppendCandidates(listAllIdSkinAvailable, GameConfig::skinPremiumDefaults);
    AppendCandidates(listAllIdSkinAvailable, *GameConfig::skinRescueDefaults);
    // A skin in two lists has two places in the draw: from {4, 5} and {5}, skin 5 holds two of the
    // three.
    skinIndex = listAllIdSkinAvailable.empty() ? kNone : Utils::GetRandom(listAllIdSkinAvailable);
}

Routine SkinInGame::SetSkinPlayer() {
    if (skinIndex == kNone) co_return;
    co_await UntilBothExist({boySkeleton, girlSkeleton});
    // Skin 7 is Char/B7 on the boy and Char/G7 on the girl.
    WearAlone(boySkeleton, "Char/B" + std::to_string(skinIndex));
    WearAlone(girlSkeleton, "Char/G" + std::to_string(skinIndex));
}

bool SkinInGame::IsOnOffer() const { return skinIndex != kNone && IsCandidate(skinIndex); }

void SkinInGame::SetItemAnim() {
    if (!IsOnOffer()) return node->SetActive(false);
    AnalyticsService::AdsDisplay(RewardID::TrySkinInGame, ChannelID::Game);
    SetAnimation("try", true, 1);
}

void SkinInGame::OnTriggerEnter(Collider& other) {
    // The order matters: the exchange runs only for a hero, so another collider cannot block the
    // offer. Both outcomes of the ad clear the flag and reset the controls.
    if (!IsHero(MovingNode(other)) || std::exchange(isOffering, true)) return;
    ReleaseControls();
    Vibration::Vibrate(Vibration::MediumImpact);
    const int skin = skinIndex;
    OfferReward(RewardID::TrySkinInGame,
                {this,
                 [this, skin] {
                     isOffering = false;
                     PlaySound("HeartCollect");
                     Catalogue::StartSkinTrial(skin);
                     ReleaseControls();
                     Catalogue::Announce(this);
                     node->SetActive(false);
                 }},
                {this, [this] {
                     isOffering = false;
                     ReleaseControls();
                 }});
}

}  // namespace ember
