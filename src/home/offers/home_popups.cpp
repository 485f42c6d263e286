/*
 * Runs two home popups that give something for an ad: a trial of a locked skin and weapon, and a
 * sum of coins. The trial popup draws its pair each time it is enabled, then a routine dresses
 * both heroes and alternates attacks with idling. The coin popup takes both its label and its
 * reward from the same remote setting. In both, the reward is handed out in the callback given to
 * `OfferReward`.
 */
#include "home/offers/home_popups.h"

#include "engine/animation/animator.h"
#include "engine/graphics/label.h"
#include "frame/figures/animation_names.h"
#include "home/catalogue/catalogue.h"
#include "home/fly_in/add_item_effect_manager.h"
#include "home/offers/try_look.h"
#include "home/shop/hero_pair.h"
#include "services/ads/rewarded_offer.h"
#include "services/analytics/analytics_service.h"
#include "services/api.h"

namespace ember {
namespace {

constexpr float kFirstShowSeconds = 1;
constexpr float kNextShowSeconds = 3;
constexpr int kCoinIcons = 10;

int RequestedCoins() { return static_cast<int>(API::Instance()->gameRemote.RequestCoinCount); }

}  // namespace

void SpecialPack::Describe(Schema<SpecialPack>& schema) {
    schema.Link("playerFire", &SpecialPack::playerFire)
        .Link("playerIce", &SpecialPack::playerIce)
        .Link("myAnimator", &SpecialPack::myAnimator)
        .Link("boyknifeS3", &SpecialPack::boyknifeS3)
        .Link("girlknifeS3", &SpecialPack::girlknifeS3)
        .Operation("TryClick", &SpecialPack::TryClick);
}

void SpecialPack::OnEnable() {
    // With no locked skin to draw, the previous index stays, which is 0 on a popup that has not
    // drawn one yet.
    skinIndex = TryLook::DrawLockedSkin().value_or(skinIndex);
    weaponIndex = TryLook::DrawLockedWeapon();
    Start(ShowOff());
}

Routine SpecialPack::ShowOff() {
    const HeroPair heroes{playerFire, playerIce, boyknifeS3, girlknifeS3};
    co_await NextFrame();
    // Dressing needs both skeletons, so the routine holds here until they exist.
    co_await UntilBothExist(heroes);
    // Index 0 ends the routine before the heroes are dressed, so no attack loop starts either.
    if (skinIndex == 0) co_return;
    heroes.Dress(skinIndex, weaponIndex);
    for (;;) {
        // `std::exchange` gives back the old flag, so the first wait is 1 second and the later
        // ones 3. The flag is a field and is not reset on enabling, so a reopened popup that got
        // this far before starts with 3.
        co_await GameSeconds(std::exchange(justOpen, true) ? kNextShowSeconds : kFirstShowSeconds);
        heroes.Attack(weaponIndex, AttackVoice::Field, 1, {this, &SpecialPack::Idle});
    }
}

void SpecialPack::Idle() {
    // Called back at the end of an attack: the knives are hidden and the idle loop of the same
    // weapon's folder fills the time until the next strike.
    const HeroPair heroes{playerFire, playerIce, boyknifeS3, girlknifeS3};
    heroes.ShowKnives(false);
    heroes.Loop(Catalogue::InFolderOf(weaponIndex, CharacterState::Idle));
}

void SpecialPack::TryClick() {
    // Copied at the click, because another `OnEnable` would draw a new pair into the fields, and
    // the player should get the pair that was offered.
    const int skin = skinIndex;
    const int weapon = weaponIndex;
    OfferReward(RewardID::TrySkinPopup, {this, [this, skin, weapon] {
                                             TryLook::Wear(skin, weapon);
                                             Catalogue::Announce(this);
                                             myAnimator->Trigger("close");
                                         }});
}

void CoinRequestUI::Describe(Schema<CoinRequestUI>& schema) {
    schema.Link("coinText", &CoinRequestUI::coinText)
        .Link("popupAnimator", &CoinRequestUI::popupAnimator)
        .Operation("GetCoinsAdsHome", &CoinRequestUI::GetCoinsAdsHome)
        .Operation("WatchAdsHome", &CoinRequestUI::WatchAdsHome)
        .Operation("ClosePanel", &CoinRequestUI::ClosePanel);
}

// Set on each opening, so that the label follows the remote value of the moment.
void CoinRequestUI::OnEnable() { coinText->text = "+" + std::to_string(RequestedCoins()); }

void CoinRequestUI::GetCoinsAdsHome() {
    OfferReward(RewardID::CoinInRequest, {this, [] {
                                              AddItemEffectManager::Instance()->ShowItemsUI(
                                                  ItemType::Coin, kCoinIcons, RequestedCoins());
                                          }});
}

void CoinRequestUI::WatchAdsHome() {
    OfferReward(RewardID::CoinInRequest, {this, [] {}});
}

void CoinRequestUI::ClosePanel() {
    popupAnimator->Trigger("close");
    AnalyticsService::ButtonClick(ChannelID::RequestCoin, ButtonID::ClosePopup);
}

}  // namespace ember
