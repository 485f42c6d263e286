/*
 * Shows the result of an arena level and leads on to the next level, a replay, a skip or the home
 * scene. Enabling the panel runs CheckShowPopup, which resets its state and picks the win or loss
 * popup from isCompleted. Each button handler first takes isBusy through Claim, then goes through
 * an ad, a coin fly-in or the closing delay, and either releases the flag or leaves it set until
 * the panel is shown again. isCollectedReward keeps the level's coins from being handed out twice.
 */
#include <fmt/format.h>

#include "frame/figures/animation_names.h"
#include "frame/figures/mix_skin.h"
#include "frame/figures/weapon.h"
#include "frame/flow/scene_mgr.h"
#include "frame/profile/game_config.h"
#include "frame/profile/game_tables.h"
#include "home/fly_in/add_item_effect_manager.h"
#include "home/main_menu_manager.h"
#include "modes/arena/arena_level.h"
#include "modes/arena/arena_screens.h"
#include "services/analytics/analytics_service.h"
#include "services/api.h"

namespace ember {

namespace {

constexpr int kBonusOfWin = 1000;
// Compared with the total after the win bonus: 700 earned coins make 1700 and bring no double
// offer, while 1000 make 2000 and do.
constexpr int kCoinsForDouble = 2000;
constexpr int kIconsThatFly = 10;
constexpr float kClosingSeconds = 0.25f;
constexpr float kOfferSeconds = 3;

void Reveal(const Ref<Button>& button, bool shown) {
    if (button) button->node->SetActive(shown);
}

void BindTo(const Ref<Button>& button, Callback<> act) {
    if (button) button->onClick.Add(std::move(act));
}

void Report(RewardType type, RewardID placement) { AnalyticsService::RewardVideoAd(type, placement); }

}  // namespace

void ArenaResultPanel::Describe(Schema<ArenaResultPanel>& schema) {
    schema.Link("mainPopupAnimator", &ArenaResultPanel::mainPopupAnimator)
        .Link("completedPopup", &ArenaResultPanel::completedPopup)
        .Link("rewardValueText", &ArenaResultPanel::rewardValueText)
        .Link("rewardValue2xBtnText", &ArenaResultPanel::rewardValue2xBtnText)
        .Link("getX2RewardButton", &ArenaResultPanel::getX2RewardButton)
        .Link("getItRewardButton", &ArenaResultPanel::getItRewardButton)
        .Link("nextLevelButton", &ArenaResultPanel::nextLevelButton)
        .Link("noThanksButton", &ArenaResultPanel::noThanksButton)
        .Link("rewardCoinObject", &ArenaResultPanel::rewardCoinObject)
        .Link("rewardWeaponObject", &ArenaResultPanel::rewardWeaponObject)
        .Link("weaponRewardDisplaySpriteRender", &ArenaResultPanel::weaponRewardDisplaySpriteRender)
        .Field("listWeaponSprite", &ArenaResultPanel::listWeaponSprite)
        .Link("failedPopup", &ArenaResultPanel::failedPopup)
        .Link("replayButton", &ArenaResultPanel::replayButton)
        .Link("closeFailedPopupButton", &ArenaResultPanel::closeFailedPopupButton)
        .Link("playerBlueSke", &ArenaResultPanel::playerBlueSke)
        .Link("playerRedSke", &ArenaResultPanel::playerRedSke)
        .Link("skipLevelButton", &ArenaResultPanel::skipLevelButton);
}

void ArenaResultPanel::OnCreate() {
    if (!CheckInstance()) return;
    BindTo(getX2RewardButton, {this, &ArenaResultPanel::GetX2RewardButtonClick});
    BindTo(getItRewardButton, {this, &ArenaResultPanel::GetItRewardButtonClick});
    BindTo(nextLevelButton, {this, &ArenaResultPanel::NextLevelButtonClick});
    // Declining an offer runs the same handler as moving on, so the plain, undoubled coins are
    // still handed out.
    BindTo(noThanksButton, {this, &ArenaResultPanel::NextLevelButtonClick});
    BindTo(replayButton, {this, &ArenaResultPanel::ReplayButtonClick});
    BindTo(skipLevelButton, {this, &ArenaResultPanel::SkipLevelButtonClick});
    BindTo(closeFailedPopupButton, {this, &ArenaResultPanel::CloseFailedPopupButtonClick});
}

int ArenaResultPanel::Coins() const { return ArenaLevelController::Instance()->coinEarnOfLevel; }

// Returns true to the first caller and false to others until Release or CheckShowPopup clears the
// flag. A handler that gets true must release it on each path that leaves the panel open, or the
// buttons stay dead.
bool ArenaResultPanel::Claim() {
    if (isBusy) return false;
    isBusy = true;
    return true;
}

void ArenaResultPanel::ShowButtons(bool x2, bool getIt, bool next, bool noThanks) {
    Reveal(getX2RewardButton, x2);
    Reveal(getItRewardButton, getIt);
    Reveal(nextLevelButton, next);
    Reveal(noThanksButton, noThanks);
}

void ArenaResultPanel::CheckShowPopup() {
    isCollectedReward = false;
    // Handlers that close the panel never release their claim, so it is dropped here for the next
    // showing.
    isBusy = false;
    // A timer left from an earlier showing would otherwise reveal the button too early, or beside
    // the next-level button.
    Stop("DelayShowNoThanks");
    if (completedPopup) completedPopup->SetActive(false);
    if (failedPopup) failedPopup->SetActive(false);
    if (isCompleted) {
        ShowCompleted();
        return;
    }
    Start("SetCharSkin", SetCharSkin());
    if (failedPopup) failedPopup->SetActive(true);
}

void ArenaResultPanel::ShowCompleted() {
    const Ref<ArenaLevelController> level = ArenaLevelController::Instance();
    // The bonus goes into the level's own total, so each later Coins() includes it. Each run of
    // this method adds it again, which is why it belongs to the opening of the panel and not to a
    // refresh of its texts.
    level->coinEarnOfLevel = SaturatingAdd(level->coinEarnOfLevel, kBonusOfWin);
    if (rewardValueText) rewardValueText->SetText(std::to_string(Coins()));
    if (rewardValue2xBtnText) rewardValue2xBtnText->SetText(std::to_string(SaturatingMultiply(Coins(), 2)));
    if (level->weaponCollected) ShowWeaponOffer();
    else ShowCoinOffer();
    if (completedPopup) completedPopup->SetActive(true);
}

void ArenaResultPanel::ShowWeaponOffer() {
    // The cast turns a negative id into a huge number, so the single bounds check below rejects it
    // along with ids past the end. The sprite then keeps its current image.
    const auto id = static_cast<size_t>(ArenaLevelController::Instance()->idWeaponDropped);
    if (weaponRewardDisplaySpriteRender && id < listWeaponSprite.size())
        weaponRewardDisplaySpriteRender->SetImage(listWeaponSprite[id]);
    if (rewardCoinObject) rewardCoinObject->SetActive(Coins() > 0);
    if (rewardWeaponObject) rewardWeaponObject->SetActive(true);
    // Only the ad button is offered at first; the way to decline follows after kOfferSeconds.
    ShowButtons(false, true, false, false);
    Start("DelayShowNoThanks", DelayShowNoThanks());
}

void ArenaResultPanel::ShowCoinOffer() {
    if (rewardCoinObject) rewardCoinObject->SetActive(true);
    if (rewardWeaponObject) rewardWeaponObject->SetActive(false);
    const bool offersDouble = Coins() >= kCoinsForDouble;
    // Either the double offer or the next-level button shows, never both. With 2500 coins the
    // player sees the offer, and the decline button joins it three seconds later; with 1500 the
    // next-level button is there at once.
    ShowButtons(offersDouble, false, !offersDouble, false);
    if (offersDouble) Start("DelayShowNoThanks", DelayShowNoThanks());
}

Routine ArenaResultPanel::DelayShowNoThanks() {
    co_await GameSeconds(kOfferSeconds);
    Reveal(noThanksButton, true);
}

// Dresses both defeated heroes in the selected skin and weapon. It waits frame by frame until both
// skeletons are linked, so a missing one keeps it waiting without blocking the game.
Routine ArenaResultPanel::SetCharSkin() {
    while (!playerBlueSke) co_await NextFrame();
    while (!playerRedSke) co_await NextFrame();
    const int skin = GameConfig::SelectedSkin;
    const int weapon = GameConfig::SelectedWeapon;
    MixSkinManager::SetSkinSkeletonUI(playerRedSke, skin, true, weapon);
    MixSkinManager::SetSkinSkeletonUI(playerBlueSke, skin, false, weapon);
    const std::string lose = Weapon(weapon).InFolder(CharacterState::Lose);
    for (const auto& figure : {playerRedSke, playerBlueSke}) {
        // The animation name depends on the weapon, and a skeleton without it keeps its present
        // pose.
        if (figure->HasAnimation(lose)) figure->Play(lose);
    }
}

// Offers the level's coins doubled for an ad. The claim is held from the tap through the ad to the
// end of the fly-in, and given back at once when the ad fails, so the player can try again or
// decline.
void ArenaResultPanel::GetX2RewardButtonClick() {
    if (!Claim()) return;
    Report(RewardType::Request, RewardID::x2RewardArenaCompleted);
    API::Instance()->ShowReward({this, [this](bool success) {
                                     if (!success) {
                                         Report(RewardType::Cancel, RewardID::x2RewardArenaCompleted);
                                         Release();
                                         return;
                                     }
                                     // Without this the decline button could still turn up after
                                     // the reward was taken.
                                     Stop("DelayShowNoThanks");
                                     // Tells NextLevelButtonClick to close without handing out the
                                     // coins once more.
                                     isCollectedReward = true;
                                     AddItemEffectManager::Instance()->ShowItemsUI(
                                         ItemType::Coin, kIconsThatFly, SaturatingMultiply(Coins(), 2),
                                         [panel = Ref<ArenaResultPanel>(this)] {
                                             // Runs when the fly-in is over, by which time the
                                             // panel may be gone; hence the captured Ref and its
                                             // test.
                                             if (panel) panel->Release();
                                         });
                                     // The next-level button appears while the coins still fly,
                                     // but taps on it do nothing until the claim is released.
                                     ShowButtons(false, false, true, false);
                                 }});
}

// Gives the dropped weapon and the plain coins for an ad. It follows the same claim and release
// pattern as the double offer.
void ArenaResultPanel::GetItRewardButtonClick() {
    if (!Claim()) return;
    Report(RewardType::Request, RewardID::GetRewardArena);
    API::Instance()->ShowReward({this, [this](bool success) {
                                     if (!success) {
                                         Report(RewardType::Cancel, RewardID::GetRewardArena);
                                         Release();
                                         return;
                                     }
                                     Stop("DelayShowNoThanks");
                                     isCollectedReward = true;
                                     const auto release = [panel = Ref<ArenaResultPanel>(this)] {
                                         if (panel) panel->Release();
                                     };
                                     // With no coins there is no fly-in to call release, so the
                                     // claim is given back directly; otherwise the next-level
                                     // button would never respond.
                                     if (Coins() > 0)
                                         AddItemEffectManager::Instance()->ShowItemsUI(
                                             ItemType::Coin, kIconsThatFly, Coins(), release);
                                     else Release();
                                     const int weapon = ArenaLevelController::Instance()->idWeaponDropped;
                                     // Only a weapon listed in skinWeaponDefaults is selected and
                                     // unlocked. With another id the player's current choice
                                     // stays.
                                     if (std::ranges::find(GameConfig::skinWeaponDefaults, weapon) !=
                                         GameConfig::skinWeaponDefaults.end()) {
                                         GameConfig::SelectedWeapon = weapon;
                                         GameConfig::UnlockWeapon(weapon);
                                     }
                                     ShowButtons(false, false, true, false);
                                 }});
}

// Starts the closing animation and runs the given step after a quarter of a second, so the
// animation can play before the step hides the panel or leaves the scene. The claim stays held
// meanwhile.
void ArenaResultPanel::CloseThen(void (ArenaResultPanel::*step)()) {
    if (mainPopupAnimator) mainPopupAnimator->Trigger("close");
    Delay(kClosingSeconds, [this, step] { (this->*step)(); });
}

void ArenaResultPanel::NextLevelButtonClick() {
    if (!Claim()) return;
    // The flow goes on whether or not the ad was shown, as the callback ignores its result.
    API::Instance()->ShowFull(
        {this, [this](bool) {
             // Nothing is left to hand out, so the fly-in is skipped.
             if (isCollectedReward || Coins() <= 0) {
                 CloseThen(&ArenaResultPanel::DelayTimeClosePanelAndNextLevel);
                 return;
             }
             isCollectedReward = true;
             AddItemEffectManager::Instance()->ShowItemsUI(
                 ItemType::Coin, kIconsThatFly, Coins(), [panel = Ref<ArenaResultPanel>(this)] {
                     // Closing waits for the fly-in, because the step after it starts a new level.
                     if (panel) panel->CloseThen(&ArenaResultPanel::DelayTimeClosePanelAndNextLevel);
                 });
         }});
}

void ArenaResultPanel::ReplayButtonClick() {
    if (!Claim()) return;
    API::Instance()->ShowFull(
        {this, [this](bool) { CloseThen(&ArenaResultPanel::DelayTimeClosePanelAndNextLevel); }});
}

void ArenaResultPanel::SkipLevelButtonClick() {
    if (!Claim()) return;
    Report(RewardType::Request, RewardID::SkipLevelArena);
    API::Instance()->ShowReward({this, [this](bool success) {
                                     if (success) {
                                         CloseThen(&ArenaResultPanel::DelayTimeClosePanelAndSkipLevel);
                                         return;
                                     }
                                     Report(RewardType::Cancel, RewardID::SkipLevelArena);
                                     Release();
                                 }});
}

void ArenaResultPanel::CloseFailedPopupButtonClick() {
    if (!Claim()) return;
    CloseThen(&ArenaResultPanel::DelayTimeCloseAndBackHome);
}

void ArenaResultPanel::DelayTimeClosePanelAndNextLevel() {
    ArenaMainPanel::Instance()->SetUIPlayGame();
    ArenaGameManager::Instance()->PlayGame();
    node->SetActive(false);
}

void ArenaResultPanel::DelayTimeClosePanelAndSkipLevel() {
    // Must come before PlayGame, which spawns whatever level index is saved at that moment. The
    // skipped level counts as completed for progress, but brings no win bonus.
    ArenaGameManager::Instance()->SetDataCompleteLevel();
    ArenaGameManager::Instance()->PlayGame();
    ArenaMainPanel::Instance()->SetUIPlayGame();
    node->SetActive(false);
}

void ArenaResultPanel::DelayTimeCloseAndBackHome() {
    // A scene change under way makes this request pointless, so neither an ad nor a second load is
    // started.
    if (SceneMgr::Instance()->isLoading) return;
    API::Instance()->ShowFull({this, [](bool) {
                                   API::Instance()->HideBanner();
                                   SceneMgr::Instance()->LoadSceneHome();
                                   MainMenuManager::isHome = true;
                               }});
}

void ArenaResultPanel::DelayTimeClosePanelAndBackMain() {
    if (completedPopup) completedPopup->SetActive(false);
    node->SetActive(false);
}

}  // namespace ember
