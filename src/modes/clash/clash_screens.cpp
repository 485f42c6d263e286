/*
 * Runs the screen around a clash battle and brings up the result afterwards. A press on the fight
 * button plays its animation, then a short tween, and the end of that tween starts both the battle
 * and the boss progress. Upgrades, by coins or by a reward offer, update the strength, the labels
 * and the player's bar. Events tie the panel to the rest of the mode: a next or replayed level
 * resets it, and a win or a defeat makes the UI manager open the result panel after a pause.
 */
#include "modes/clash/clash_screens.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/animation/tween_player.h"
#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/control.h"
#include "frame/audio/audio_manager.h"
#include "frame/events.h"
#include "frame/figures/mix_skin.h"
#include "frame/flow/scene_mgr.h"
#include "frame/localization/custom_localization.h"
#include "frame/profile/game_config.h"
#include "home/main_menu_manager.h"
#include "modes/clash/clash_animation.h"
#include "modes/clash/clash_battle.h"
#include "services/ads/rewarded_offer.h"
#include "services/api.h"

namespace ember {
namespace {

using namespace GameConfig;

// The condition is tested after this function has returned, so the lambda holds its own copy of
// the reference. It needs the rig as well as the object, since a skin cannot be applied before the
// rig exists.
Wait UntilThere(const Ref<Skeleton>& figure) {
    return Until([figure] { return figure && figure->HasRig(); });
}

// Lets a layout leave a button out: one that is not linked is skipped.
void Bind(const Ref<Button>& button, Component* owner, std::function<void()> press) {
    if (button) button->onClick.Add({owner, std::move(press)});
}

}  // namespace

// Accepts a null node, so optional parts of the layout need no check at the call.
// ClashModeResultPanel uses it as well.
void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

void ClashModeGamePlayPanel::Describe(Schema<ClashModeGamePlayPanel>& schema) {
    using P = ClashModeGamePlayPanel;
    schema.Link("fightButton", &P::fightButton)
        .Link("backToHomeButton", &P::backToHomeButton)
        .Link("fightSke", &P::fightSke)
        .Link("levelText", &P::levelText)
        .Link("healthBarObj", &P::healthBarObj)
        .Link("strengthPlayerDisplayHealthBarText", &P::strengthPlayerDisplayHealthBarText)
        .Link("strengthEnemyDisplayHealthBarText", &P::strengthEnemyDisplayHealthBarText)
        .Link("playerHealthBarFillRect", &P::playerHealthBarFillRect)
        .Link("enemyHealthBarFillRect", &P::enemyHealthBarFillRect)
        .Link("fillAmountProgressRect", &P::fillAmountProgressRect)
        .Link("bossAvatarProgressRect", &P::bossAvatarProgressRect)
        .Link("bossAvatarProgress", &P::bossAvatarProgress)
        .Field("listSpriteAvatarProgressBoss", &P::listSpriteAvatarProgressBoss)
        .Link("upgradeObject", &P::upgradeObject)
        .Link("upgradeWithCoinButton", &P::upgradeWithCoinButton)
        .Link("upgradeWithAdsButton", &P::upgradeWithAdsButton)
        .Link("priceUpgradeWithCoinText", &P::priceUpgradeWithCoinText)
        .Link("nextStrengthUpgradeValueText", &P::nextStrengthUpgradeValueText)
        .Field("blueButtonSprite", &P::blueButtonSprite)
        .Field("grayButtonSprite", &P::grayButtonSprite)
        .Link("playerBlueSke", &P::playerBlueSke)
        .Link("playerRedSke", &P::playerRedSke)
        .Link("creepSke", &P::creepSke)
        .Link("bossSke", &P::bossSke)
        .Link("handClickAttack", &P::handClickAttack)
        .Link("handClickUpgrade", &P::handClickUpgrade)
        .Field("listBossSkeletonData", &P::listBossSkeletonData)
        .Field("progressFullSize", &P::progressFullSize)
        .Field("bossAvatarStartX", &P::bossAvatarStartX)
        .Field("bossAvatarEndX", &P::bossAvatarEndX)
        .Operation("FightButtonClick", &P::FightButtonClick)
        .Operation("BackToHomeButtonClick", &P::BackToHomeButtonClick)
        .Operation("UpgradeButtonClick", &P::UpgradeButtonClick);
}

void ClashModeGamePlayPanel::OnStart() {
    RegisterListener(this, EventID::UpdateCoin, &ClashModeGamePlayPanel::UpdateUpgradeWithCoinButton);
    RegisterListener(this, EventID::ClashModeNextLevel, &ClashModeGamePlayPanel::AfterRebuild);
    RegisterListener(this, EventID::ClashModeReplayLevel, &ClashModeGamePlayPanel::AfterRebuild);
    RegisterListener(this, EventID::ClashModeLose, &ClashModeGamePlayPanel::StopRunProgress);
    Bind(fightButton, this, [this] { FightButtonClick(); });
    Bind(backToHomeButton, this, [this] { BackToHomeButtonClick(); });
    Bind(upgradeWithCoinButton, this, [this] { UpgradeButtonClick(false); });
    Bind(upgradeWithAdsButton, this, [this] { UpgradeButtonClick(true); });
    // Must be read before an upgrade or a fight resizes the bar, because this width and height
    // serve as the full size of both health bars from here on.
    sizeHealthBarFill = playerHealthBarFillRect->Size();
    SetStartElement();
    UpdateLevelText();
    UpdateUpgradeWithCoinButton();
    UpdateStrengthNextUpgradeText();
    UpdateStrengthPlayerHealthBarText();
    UpdateCharacterInfo();
}

// Follows both a next level and a replay. The labels change at once, while the buttons, hints and
// progress bar are reset a quarter of a second later.
void ClashModeGamePlayPanel::AfterRebuild() {
    UpdateLevelText();
    UpdateStrengthPlayerHealthBarText();
    Delay(0.25f, [this] { SetStartElement(); });
}

// Returns the screen to its state before a fight, undoing what FightButtonClick and the tweens
// after it changed.
void ClashModeGamePlayPanel::SetStartElement() {
    // A tween still running would go on moving the node away from the position and scale set next.
    Tween::StopAll(fightSke->node);
    fightSke->node->SetLocalPosition({0, -150});
    fightSke->node->SetLocalScale(0.5f);
    fightSke->Play("idle", {.loop = true});
    fightButton->SetInteractable(true);
    fightButton->node->SetActive(true);
    levelText->node->SetActive(true);
    // The hand that points at the fight button appears on the first start alone. The flag is set
    // as soon as the hand is shown, not when the player presses.
    const bool isFirstStart = !ClashModeTutorialAttack;
    if (isFirstStart) ClashModeTutorialAttack = true;
    SetShown(handClickAttack, isFirstStart);
    SetShown(healthBarObj, false);
    SetShown(upgradeObject, true);
    SetAvatarProgressBoss();
    ResetProgressBar();
}

// Begins the chain that leads to the battle. The button stays disabled until SetStartElement, so a
// second call during the animation or the fight stops at the first line.
void ClashModeGamePlayPanel::FightButtonClick() {
    if (!fightButton->interactable) return;
    PlaySound("FightArenaOld");
    levelText->node->SetActive(false);
    fightButton->SetInteractable(false);
    fightSke->Play("click", {.onComplete = {this, &ClashModeGamePlayPanel::FightAnimationStateComplete}});
    SetShown(handClickAttack, false);
}

// Shrinks the button and moves it up to the health bar in the same 0.2 seconds. The battle hangs
// on the end of the move, so stopping that tween early can keep the fight from starting.
void ClashModeGamePlayPanel::FightAnimationStateComplete() {
    Tween::Scale(fightSke->node, 0.25f, 0.2f).Eased(Ease::Linear);
    // Reads the bar's position directly, so healthBarObj must be linked here even though SetShown
    // would accept a null.
    Tween::MoveY(fightSke->node, healthBarObj->Position().y - 0.5f, 0.2f)
        .Eased(Ease::Linear)
        .OnComplete({this, [this] {
                         SetShown(healthBarObj, true);
                         ClashModeGameManager::Instance()->Fight();
                         StartRunProgress();
                     }});
}

void ClashModeGamePlayPanel::BackToHomeButtonClick() {
    // Ignores the press while a scene is already loading, so a second load is not requested.
    if (SceneMgr::Instance()->isLoading) return;
    SceneMgr::Instance()->LoadSceneHome();
    MainMenuManager::isHome = true;
}

// Labels and the coin button.

void ClashModeGamePlayPanel::UpdateLevelText() {
    levelText->SetText(CustomLocalization::Format("Level: {0}", ClashModeCurrentLevel.Get()));
}

void ClashModeGamePlayPanel::UpdateStrengthNextUpgradeText() {
    nextStrengthUpgradeValueText->SetText(
        CustomLocalization::Format("+{0} DMG", ClashModeCharacterCurrentStrengthUpgrade.Get()));
}

void ClashModeGamePlayPanel::UpdateStrengthPlayerHealthBarText() {
    strengthPlayerDisplayHealthBarText->SetText(std::to_string(ClashModeCharacterStrength.Get()));
}

void ClashModeGamePlayPanel::UpdateStrengthEnemyHealthBarText(int value) {
    strengthEnemyDisplayHealthBarText->SetText(std::to_string(value));
}

// Read from the remote settings at each call, so a changed price counts from the next check on.
float ClashModeGamePlayPanel::Price() const { return API::Instance()->gameRemote.ArenaUpgradePrice; }

void ClashModeGamePlayPanel::UpdatePriceUpgradeWithCoinText() {
    // The first upgrade is free and shows 0. The rounding affects the label alone: a price of
    // 149.5 reads 150, while the checks against Gold use 149.5.
    priceUpgradeWithCoinText->SetText(
        ClashModeTutorialUpgrade ? std::to_string(static_cast<long long>(std::lround(Price()))) : "0");
}

// Gold equal to the price is enough: with 500 gold and a price of 500 the button is on.
bool ClashModeGamePlayPanel::IsCoinPulseOn() const { return !ClashModeTutorialUpgrade || Gold >= Price(); }

// Colours the button and runs or pauses its pulse. A gray button can still be pressed, and that
// press leads to the request for coins. The sprite and the pulse are both optional.
void ClashModeGamePlayPanel::UpdateUpgradeWithCoinButton() {
    const bool isOn = IsCoinPulseOn();
    if (const Ref<Sprite> look = upgradeWithCoinButton->node->Get<Sprite>()) {
        look->image = isOn ? blueButtonSprite : grayButtonSprite;
    }
    if (const Ref<TweenPlayer> pulse = upgradeWithCoinButton->node->Get<TweenPlayer>()) {
        if (isOn) pulse->Restart();
        else pulse->Pause();
    }
    UpdatePriceUpgradeWithCoinText();
}

// Upgrades.

void ClashModeGamePlayPanel::UpgradeButtonClick(bool isAds) {
    const Ref<ClashModeGameManager> result = ClashModeGameManager::Instance();
    // Once the battle is decided, an upgrade is neither sold nor offered.
    if (result->isWin || result->isLose) return;
    if (isAds) {
        OfferReward(RewardID::ClashModeUpgrade, {this, &ClashModeGamePlayPanel::OnUpgradeByAd});
        return;
    }
    // The flag is set before the upgrade runs, because the price label and the hand hint refreshed
    // inside it read the flag.
    if (!ClashModeTutorialUpgrade) {
        ClashModeTutorialUpgrade = true;
        UpgradeSequence();
    } else if (Gold >= Price()) {
        // Paid before UpgradeSequence, so the button refreshed there is judged by the gold that
        // remains.
        Gold -= Price();
        UpgradeSequence();
        PostEvent(this, EventID::UpdateCoin);
    } else {
        ClashModeUIManager::Instance()->ShowRequestCoinPanel();
    }
    UpdatePriceUpgradeWithCoinText();
}

// Applies an upgrade earned through the offer. It tests the outcome again, since the battle may
// have been decided while the offer was open.
void ClashModeGamePlayPanel::OnUpgradeByAd() {
    const Ref<ClashModeGameManager> result = ClashModeGameManager::Instance();
    if (result->isWin || result->isLose) return;
    // An upgrade by offer also uses up the free first one, so the coin button asks for the full
    // price afterwards.
    ClashModeTutorialUpgrade = true;
    CalCulatePercentUpgrade();
    ClashModeLevelManager::Instance()->UpgradeCharacterStrength();
    UpdateStrengthNextUpgradeText();
    UpdateStrengthPlayerHealthBarText();
    CheckTutorialUpgrade();
    // No gold has changed here. The event makes this panel's own listener refresh the coin button,
    // which UpgradeSequence does by a direct call.
    PostEvent(this, EventID::UpdateCoin);
}

void ClashModeGamePlayPanel::UpgradeSequence() {
    // Comes first because the growth of the bar is measured against the strength and the upgrade
    // amount as they stand before the upgrade. The labels follow it to show the new values.
    CalCulatePercentUpgrade();
    ClashModeLevelManager::Instance()->UpgradeCharacterStrength();
    UpdateUpgradeWithCoinButton();
    UpdateStrengthNextUpgradeText();
    UpdateStrengthPlayerHealthBarText();
    CheckTutorialUpgrade();
}

// Widens the player's bar by the ratio of the upgrade to the current strength. With an upgrade of
// 50, a strength of 200 and a full width of 300, the gain is 25 percent of 300, or 75: a bar of
// 180 grows to 255, and one of 240 stops at 300.
void ClashModeGamePlayPanel::CalCulatePercentUpgrade() {
    const auto amount = static_cast<float>(ClashModeCharacterCurrentStrengthUpgrade.Get());
    // At least 1, so a strength of zero does not divide by zero.
    const float strength = std::max(static_cast<float>(ClashModeCharacterStrength.Get()), 1.0f);
    const float full = sizeHealthBarFill.x;
    const Vec2 now = playerHealthBarFillRect->Size();
    const float grown = now.x + (((amount + strength) / strength) * 100 - 100) * (full / 100);
    playerHealthBarFillRect->SetSize({std::min(grown, full), now.y});
}

// Both callers above run this after the flag is set, so there it takes the hand away.
void ClashModeGamePlayPanel::CheckTutorialUpgrade() { SetShown(handClickUpgrade, !ClashModeTutorialUpgrade); }

// Called by ClashModeUIManager when the battle is decided; SetStartElement brings the upgrades
// back.
void ClashModeGamePlayPanel::SetEndElement() { SetShown(upgradeObject, false); }

void ClashModeGamePlayPanel::SetActiveHealthBar(bool active) { SetShown(healthBarObj, active); }

void ClashModeGamePlayPanel::SetActiveUpgrade(bool active) { SetShown(upgradeObject, active); }

// Health bars.

void ClashModeGamePlayPanel::ResetHealthBar() {
    playerHealthBarFillRect->SetSize(sizeHealthBarFill);
    enemyHealthBarFillRect->SetSize(sizeHealthBarFill);
}

void ClashModeGamePlayPanel::ChangeHealthBar(float delayTime, float timeAttack, float playerStrength,
                                             float enemyStrength) {
    Start(WaitChangeHealthBar(delayTime, timeAttack, playerStrength, enemyStrength));
}

// Plans how far both bars fall, then lets them drain side by side. The results go into fields that
// the two ChangeBar routines read, so a second run started before the first has ended would
// overwrite its numbers.
Routine ClashModeGamePlayPanel::WaitChangeHealthBar(float delayTime, float timeAttack, float playerStrength,
                                                    float enemyStrength) {
    ResetHealthBar();
    co_await GameSeconds(delayTime);
    countChangePlayerHealthBar = 0;
    countChangeEnemyHealthBar = 0;
    // One random step count for both bars, so they take their last step together. It also sets the
    // pace: 4 steps in a 2 second attack are 0.5 seconds apart.
    maxCountChangeHealthBar = Random().Int(4, 6);
    const float full = sizeHealthBarFill.x;
    currentSizeDeltaPlayerHealthBar = full;
    currentSizeDeltaEnemyHealthBar = full;
    // The floor of 1 avoids a division by zero when both strengths are zero.
    const float strongest = std::max({enemyStrength, playerStrength, 1.0f});
    const float share = std::abs(enemyStrength - playerStrength) / strongest;
    // These fields hold the width still to lose, not the width left. With player 400, enemy 300
    // and a full width of 200, the share is 0.25: the player loses 150 and keeps 50, and the enemy
    // loses all 200. Equal strengths give a share of 0 and empty both bars.
    if (enemyStrength > playerStrength) currentSizeDeltaEnemyHealthBar = full - full * share;
    else currentSizeDeltaPlayerHealthBar = full - full * share;
    const float stepTime = timeAttack / static_cast<float>(maxCountChangeHealthBar);
    Start(ChangeBar(playerHealthBarFillRect, stepTime, true));
    Start(ChangeBar(enemyHealthBarFillRect, stepTime, false));
}

// Drains one bar in uneven steps. The references point at fields of the panel and not at locals of
// the caller, so they stay valid across the waits; the bar itself is passed by value for the same
// reason.
Routine ClashModeGamePlayPanel::ChangeBar(Ref<Node> fill, float stepTime, bool isPlayer) {
    int& count = isPlayer ? countChangePlayerHealthBar : countChangeEnemyHealthBar;
    float& left = isPlayer ? currentSizeDeltaPlayerHealthBar : currentSizeDeltaEnemyHealthBar;
    for (;;) {
        count += 1;
        if (count > maxCountChangeHealthBar) co_return;
        float target = 0;
        // Each step but the last takes a random 10 to 50 percent of what is still to lose; the
        // last takes the rest, so the total comes out exact. With 150 to lose, a first cut of 0.4
        // takes 60 and leaves 90 for later steps.
        if (count < maxCountChangeHealthBar) {
            const float cut = Random().Range(0.1f, 0.5f) * left;
            left -= cut;
            target = fill->Size().x - cut;
        } else {
            target = fill->Size().x - left;
        }
        // The next step measures from the bar's actual width, so this 0.2 second tween must finish
        // within stepTime. With 5 steps, timeAttack has to exceed 1 second, or the bar ends wider
        // than planned.
        Tween::Resize(fill, {std::max(target, 0.0f), sizeHealthBarFill.y}, 0.2f).Eased(Ease::OutSine);
        co_await GameSeconds(stepTime);
    }
}

// The boss progress.

void ClashModeGamePlayPanel::SetAvatarProgressBoss() {
    // A negative id becomes a very large index and fails the range check, which leaves the picture
    // as it was.
    const auto index = static_cast<size_t>(ClashModeBossSkinSelectedID.Get());
    if (bossAvatarProgress && index < listSpriteAvatarProgressBoss.size()) {
        bossAvatarProgress->image = listSpriteAvatarProgressBoss[index];
    }
}

void ClashModeGamePlayPanel::ResetProgressBar() {
    // Stopped first, since a running tween would overwrite the values set below.
    StopRunProgress();
    fillAmountProgressRect->SetSize({0, progressFullSize.y});
    bossAvatarProgressRect->SetLocalPosition({bossAvatarStartX, 0});
}

// Both tweens are linear and last equally long, so the avatar and the fill keep pace. They start
// from the current values, which is why ResetProgressBar belongs before a new fight.
void ClashModeGamePlayPanel::StartRunProgress() {
    Tween::Resize(fillAmountProgressRect, progressFullSize, timeMoveProgress).Eased(Ease::Linear);
    Tween::LocalMoveX(bossAvatarProgressRect, bossAvatarEndX, timeMoveProgress).Eased(Ease::Linear);
}

// Ends the movement without putting the bar back to its start. A defeat calls it directly.
void ClashModeGamePlayPanel::StopRunProgress() {
    Tween::StopAll(fillAmountProgressRect);
    Tween::StopAll(bossAvatarProgressRect);
}

// Avatars.

void ClashModeGamePlayPanel::UpdateCharacterInfo() {
    // Ends an earlier wait under the same name, so that two of them do not dress the figures at
    // once.
    Stop("WaitSetCharSkin");
    Start("WaitSetCharSkin", WaitSetCharSkin());
}

Routine ClashModeGamePlayPanel::WaitSetCharSkin() {
    co_await UntilThere(playerBlueSke);
    co_await UntilThere(playerRedSke);
    // The avatars are dressed without a weapon, unlike the figures of the result panel. True marks
    // the red figure, false the blue one.
    MixSkinManager::SetSkinSkeletonUI(playerRedSke, SelectedSkin.Get(), true, MixSkinManager::kNoWeapon);
    MixSkinManager::SetSkinSkeletonUI(playerBlueSke, SelectedSkin.Get(), false, MixSkinManager::kNoWeapon);
}

// Shows one of the two enemy avatars; a mode other than BOSS counts as a creep. The skin is
// applied by a routine, so it may appear some frames after the strength.
void ClashModeGamePlayPanel::UpdatatEnemyInfo(int value, LevelMode levelMode) {
    const bool isBoss = levelMode == LevelMode::BOSS;
    creepSke->node->SetActive(!isBoss);
    bossSke->node->SetActive(isBoss);
    if (isBoss) SetBossAvatar();
    else SetCreepAvatar();
    UpdateStrengthEnemyHealthBarText(value);
}

void ClashModeGamePlayPanel::SetCreepAvatar() { Start(WaitSetCreepSkin()); }

void ClashModeGamePlayPanel::SetBossAvatar() { Start(WaitSetBossSkin()); }

Routine ClashModeGamePlayPanel::WaitSetCreepSkin() {
    co_await UntilThere(creepSke);
    // The id is read after the wait, so a change made meanwhile still counts. Id 3 gives the skin
    // Char/zombie3.
    MixSkinManager::SetSkinSkeleton(creepSke, "Char/zombie" + std::to_string(currentCreepSkinId));
}

// Waits for the object but not for its rig, because this routine supplies the skeleton data
// itself.
Routine ClashModeGamePlayPanel::WaitSetBossSkin() {
    while (!bossSke) co_await NextFrame();
    const BossLook look = BossLookOf(currentBossSkinId);
    // The look names both an entry in the list and a skin. at() throws if the list is shorter than
    // the looks require.
    MixSkinManager::SetSkeletonData(bossSke, listBossSkeletonData.at(static_cast<size_t>(look.data)),
                                    look.skin);
    // Started after the data is swapped, so that idle is looked up in the new skeleton.
    bossSke->Loop("idle");
}

// The UI manager.

void ClashModeUIManager::Describe(Schema<ClashModeUIManager>& schema) {
    schema.Link("resultPanel", &ClashModeUIManager::resultPanel)
        .Link("requestCoinPanel", &ClashModeUIManager::requestCoinPanel)
        .Operation("ShowRequestCoinPanel", &ClashModeUIManager::ShowRequestCoinPanel);
}

void ClashModeUIManager::OnCreate() {
    // If CheckInstance fails, nothing is registered, and this object does not react to the end of
    // a battle.
    if (!CheckInstance()) return;
    RegisterListener(this, EventID::ClashModeWinLevel, &ClashModeUIManager::DelayShowResultPanel);
    RegisterListener(this, EventID::ClashModeLose, &ClashModeUIManager::DelayShowResultPanel);
}

void ClashModeUIManager::ShowRequestCoinPanel() { SetShown(requestCoinPanel, true); }

// Removes the upgrades at once but leaves two seconds before the result covers the battle. Wins
// and defeats both come through here; the result panel tells them apart by the battle's flags.
void ClashModeUIManager::DelayShowResultPanel() {
    ClashModeGamePlayPanel::Instance()->SetEndElement();
    Delay(2, [this] { ShowResultPanel(); });
}

// Makes the panel visible and no more; its texts and buttons are filled by
// ClashModeResultPanel::ShowResult.
void ClashModeUIManager::ShowResultPanel() { SetShown(resultPanel, true); }

}  // namespace ember
