/*
 * Shows the outcome of a clash level and pays out its coins. ShowResult fills the panel from the
 * battle's flags and earnings, then waits for a button. A press must first win the Settle latch;
 * it then goes through a reward offer or ShowFull, and on to GrantThenLeave, which shows the coins
 * and ends in Leave. Leave closes the popup and posts the event that moves the game to the next
 * level or a replay. The pending earnings are set to zero before they are handed over, so one
 * result cannot pay them twice.
 */
#include <functional>

#include "engine/animation/animator.h"
#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/control.h"
#include "frame/chance.h"
#include "frame/events.h"
#include "frame/figures/animation_names.h"
#include "frame/figures/mix_skin.h"
#include "frame/figures/weapon.h"
#include "frame/localization/custom_localization.h"
#include "frame/profile/game_config.h"
#include "home/fly_in/add_item_effect_manager.h"
#include "modes/clash/clash_battle.h"
#include "modes/clash/clash_screens.h"
#include "services/ads/rewarded_offer.h"
#include "services/api.h"

namespace ember {
namespace {

using namespace GameConfig;

/// From here on a defeat offers the doubled coins instead of a plain replay.
constexpr int kDoubleOfferCoins = 2000;

void ShowButton(const Ref<Button>& button, bool shown) {
    if (button) button->node->SetActive(shown);
}

}  // namespace

void ClashModeResultPanel::Describe(Schema<ClashModeResultPanel>& schema) {
    using P = ClashModeResultPanel;
    schema.Link("popupAnimator", &P::popupAnimator)
        .Link("resultTitleText", &P::resultTitleText)
        .Link("levelText", &P::levelText)
        .Link("winPopup", &P::winPopup)
        .Link("losePopup", &P::losePopup)
        .Link("coinAdsReward", &P::coinAdsReward)
        .Link("coinAdsRewardValueText", &P::coinAdsRewardValueText)
        .Link("weaponAdsReward", &P::weaponAdsReward)
        .Link("weaponAdsDisplayImage", &P::weaponAdsDisplayImage)
        .Field("listWeaponSprite", &P::listWeaponSprite)
        .Link("getAdsRewardButton", &P::getAdsRewardButton)
        .Link("noThanksButton", &P::noThanksButton)
        .Link("replayButton", &P::replayButton)
        .Link("x2CoinRewardButton", &P::x2CoinRewardButton)
        .Link("currentCoinEarnStepValueText", &P::currentCoinEarnStepValueText)
        .Link("xRewardCoinValueBtnText", &P::xRewardCoinValueBtnText)
        .Link("playerFireSke", &P::playerFireSke)
        .Link("playerIceSke", &P::playerIceSke)
        .Operation("GetAdsRewardButtonClick", &P::GetAdsRewardButtonClick)
        .Operation("ReplayButtonClick", &P::ReplayButtonClick)
        .Operation("NoThankButtonClick", &P::NoThankButtonClick)
        .Operation("x2RewardCoinButtonClick", &P::x2RewardCoinButtonClick);
}

void ClashModeResultPanel::OnStart() {
    // Buttons that are not linked are skipped, so a layout may leave some of them out.
    const auto bind = [this](const Ref<Button>& button, void (ClashModeResultPanel::*press)()) {
        if (button) button->onClick.Add({this, press});
    };
    bind(replayButton, &ClashModeResultPanel::ReplayButtonClick);
    bind(noThanksButton, &ClashModeResultPanel::NoThankButtonClick);
    bind(x2CoinRewardButton, &ClashModeResultPanel::x2RewardCoinButtonClick);
    bind(getAdsRewardButton, &ClashModeResultPanel::GetAdsRewardButtonClick);
}

// Prepares the panel for a fresh result. It can run again on the same panel, so it first drops
// what the previous showing left behind.
void ClashModeResultPanel::ShowResult() {
    // Has to come before the routines started below, which it would otherwise end too. Without it,
    // a timer from the previous showing could reveal the no-thanks button too early.
    StopRoutines();
    // Opens the latch again; otherwise the buttons would stay dead after the first result.
    isSettled = false;
    Start(SetCharSkin());
    const Ref<ClashModeGameManager> result = ClashModeGameManager::Instance();
    coinEarnOfLevel = result->coinEarnOfLevel;
    currentCoinEarnStepValueText->SetText("+" + std::to_string(coinEarnOfLevel));
    xRewardCoinValueBtnText->SetText("+" + std::to_string(2 * coinEarnOfLevel));
    // Exactly one of the two flags must be set. With both or neither, the popups and titles keep
    // their previous state.
    if (result->isWin && !result->isLose) {
        // A win shows one less than the stored level, a defeat the stored level itself: with 8
        // stored, that is LEVEL 7 or LEVEL 8.
        levelText->SetText(CustomLocalization::Format("LEVEL {0}", ClashModeCurrentLevel - 1));
        resultTitleText->SetText(CustomLocalization::Get("VICTORY"));
        SetRewardAdsWin();
        SetShown(losePopup, false);
        SetShown(winPopup, true);
        Start(NoThanksLater());
    } else if (result->isLose && !result->isWin) {
        levelText->SetText(CustomLocalization::Format("LEVEL {0}", ClashModeCurrentLevel.Get()));
        resultTitleText->SetText(CustomLocalization::Get("DEFEAT"));
        SetShown(losePopup, true);
        SetShown(winPopup, false);
        // With 2000 coins the doubling button appears at once and no-thanks follows later; with
        // 1999 the replay button is the single one of the three on show.
        const bool isDoubled = coinEarnOfLevel >= kDoubleOfferCoins;
        ShowButton(replayButton, !isDoubled);
        ShowButton(x2CoinRewardButton, isDoubled);
        ShowButton(noThanksButton, false);
        if (isDoubled) Start(NoThanksLater());
    }
}

// Holds back the way to decline for three seconds, while the offer is already on screen.
Routine ClashModeResultPanel::NoThanksLater() {
    ShowButton(noThanksButton, false);
    co_await GameSeconds(3);
    ShowButton(noThanksButton, true);
}

// Picks what the offer on a win holds. A weapon is added when the stored level is a multiple of 3:
// stored level 9, titled LEVEL 8, offers one and stored level 10 does not. A weaponID of -1 means
// no weapon.
void ClashModeResultPanel::SetRewardAdsWin() {
    weaponID = ClashModeCurrentLevel % 3 == 0 ? GetWeaponAvailableID() : -1;
    SetShown(weaponAdsReward, weaponID != -1);
    // Testing for -1 first matters, since the cast would turn it into a huge index. A weapon
    // beyond the sprite list is still offered, with the picture left as it was.
    if (weaponID != -1 && weaponAdsDisplayImage && static_cast<size_t>(weaponID) < listWeaponSprite.size()) {
        weaponAdsDisplayImage->image = listWeaponSprite[static_cast<size_t>(weaponID)];
    }
    SetShown(coinAdsReward, true);
    // The drawn amount is kept in a field so that the payout matches the number on the label.
    coinAdsRewardValue = Utils::GetRandom(CoinAdsRewardWinClashMode);
    coinAdsRewardValueText->SetText("+" + std::to_string(coinAdsRewardValue));
}

// Draws at random among the default weapons the player lacks. Returns -1 once they are all
// unlocked, which also keeps the draw away from an empty list.
int ClashModeResultPanel::GetWeaponAvailableID() {
    std::vector<int> locked;
    for (const int id : skinWeaponDefaults) {
        if (!IsUnlockedWeapon(id)) locked.push_back(id);
    }
    return locked.empty() ? -1 : Utils::GetRandom(locked);
}

// True for the first press after the latch opens, false for later ones. The four button handlers
// share it, so two quick presses, even on different buttons, lead to one payout.
bool ClashModeResultPanel::Settle() {
    if (isSettled) return false;
    isSettled = true;
    return true;
}

// The reward is granted inside the offer's callback and not at the press. Unsettle goes along as
// the other callback, so the latch need not stay shut.
void ClashModeResultPanel::GetAdsRewardButtonClick() {
    if (!Settle()) return;
    OfferReward(RewardID::GetRewardClashModeWin,
                {this,
                 [this] {
                     if (weaponID != -1) {
                         // Unlock and select before posting, so that listeners to the event read
                         // the new weapon.
                         UnlockWeapon(weaponID);
                         SelectedWeapon = weaponID;
                         PostEvent(this, EventID::UpdateShopSkin);
                     }
                     coinEarnOfLevel = 0;
                     GrantThenLeave(coinAdsRewardValue, 10, EventID::ClashModeNextLevel, true);
                 }},
                {this, &ClashModeResultPanel::Unsettle});
}

void ClashModeResultPanel::x2RewardCoinButtonClick() {
    if (!Settle()) return;
    OfferReward(RewardID::X2CoinClashModeLose,
                {this,
                 [this] {
                     // Worked out before the field is cleared: 2000 earned gives 4000 here,
                     // whereas reading it afterwards would give 0 and skip the coins.
                     const int doubled = 2 * coinEarnOfLevel;
                     coinEarnOfLevel = 0;
                     GrantThenLeave(doubled, 10, EventID::ClashModeNextLevel, true);
                 }},
                {this, &ClashModeResultPanel::Unsettle});
}

void ClashModeResultPanel::NoThankButtonClick() {
    if (!Settle()) return;
    // Chosen at the press and carried into the callback, so a later change of the win flag does
    // not alter where the player goes.
    const EventID event =
        ClashModeGameManager::Instance()->isWin ? EventID::ClashModeNextLevel : EventID::ClashModeReplayLevel;
    API::Instance()->ShowFull({this, [this, event](bool) {
                                   const int coins = coinEarnOfLevel;
                                   coinEarnOfLevel = 0;
                                   GrantThenLeave(coins, 10, event, false);
                               }});
}

void ClashModeResultPanel::ReplayButtonClick() {
    if (!Settle()) return;
    // The result passed to the callback is ignored: the coins are paid and the level restarts
    // either way.
    API::Instance()->ShowFull({this, [this](bool) {
                                   const int coins = coinEarnOfLevel;
                                   coinEarnOfLevel = 0;
                                   GrantThenLeave(coins, 5, EventID::ClashModeReplayLevel, false);
                               }});
}

// Ends the result with or without coins. The icons argument sets how many coin pictures are asked
// for and is independent of the amount paid. With no coins there is no effect to wait for, so the
// panel leaves at once.
void ClashModeResultPanel::GrantThenLeave(int coins, int icons, EventID event, bool postsCoinUpdate) {
    if (coins <= 0) {
        Leave(event, postsCoinUpdate);
        return;
    }
    // The callback runs after this method has returned, so it holds its own reference and tests it
    // again before using the panel.
    const Ref<ClashModeResultPanel> self = this;
    AddItemEffectManager::Instance()->ShowItemsUI(ItemType::Coin, icons, coins,
                                                  [self, event, postsCoinUpdate] {
                                                      if (self) self->Leave(event, postsCoinUpdate);
                                                  });
}

// The level event goes out before the coin event. ClashModeGamePlayPanel listens to both and
// recolours its upgrade button on the second.
void ClashModeResultPanel::Leave(EventID event, bool postsCoinUpdate) {
    ClosePanel();
    PostEvent(this, event);
    if (postsCoinUpdate) PostEvent(this, EventID::UpdateCoin);
}

void ClashModeResultPanel::ClosePanel() { popupAnimator->Trigger("close"); }

// Waits frame by frame until both figures are linked and rigged, because the skins and
// SetAnimation below use them without a check. The boolean tells the figures apart: true for fire,
// false for ice.
Routine ClashModeResultPanel::SetCharSkin() {
    while (!playerFireSke || !playerFireSke->HasRig()) co_await NextFrame();
    while (!playerIceSke || !playerIceSke->HasRig()) co_await NextFrame();
    MixSkinManager::SetSkinSkeletonUI(playerFireSke, SelectedSkin.Get(), true, SelectedWeapon.Get());
    MixSkinManager::SetSkinSkeletonUI(playerIceSke, SelectedSkin.Get(), false, SelectedWeapon.Get());
    SetAnimation(CharacterState::Lose);
}

void ClashModeResultPanel::SetAnimation(const std::string& nameAnim) {
    const std::string name = LoadNameAnim(nameAnim, SelectedWeapon);
    for (const Ref<Skeleton>& figure : {playerFireSke, playerIceSke}) {
        // A figure that lacks the animation keeps what it is playing.
        if (figure->HasAnimation(name)) figure->Play(name);
    }
}

// The same state has a different animation for different weapons; the weapon supplies the folder
// that completes the name.
std::string ClashModeResultPanel::LoadNameAnim(const std::string& name, int idWeapon) {
    return Weapon(idWeapon).InFolder(name);
}

}  // namespace ember
