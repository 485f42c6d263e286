/*
 * Shows a pair of heroes wearing one skin and weapon, lets the player leaf through other pairs,
 * and offers to select, try, get or buy the one on show. indexSkin and indexWepon hold that pair;
 * CheckSkin derives the buttons and the figures' looks from them, so it has to follow every
 * change. The animations form a chain of completion callbacks: an attack leads to a pause and the
 * next attack, a win to a cheer, a dance and then another pair. Both figures report their
 * completions to the same handlers, which are therefore written to be called twice.
 */
#include "home/home_skin_ui.h"

#include "engine/animation/animator.h"
#include "engine/graphics/label.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/control.h"
#include "frame/audio/audio_manager.h"
#include "frame/events.h"
#include "frame/figures/animation_names.h"
#include "frame/figures/mix_skin.h"
#include "frame/figures/weapon.h"
#include "frame/localization/custom_localization.h"
#include "frame/pages/ui_manager.h"
#include "frame/profile/game_config.h"
#include "home/catalogue/catalogue.h"
#include "home/main_menu_manager.h"
#include "home/shown.h"
#include "services/ads/rewarded_offer.h"
#include "services/analytics/analytics_service.h"

namespace ember {
namespace {

using namespace GameConfig;

// Lies outside the indexes of the candidate list, so NextSkin can tell it from a real position.
constexpr int kDrawAfresh = -10;
/// The last pair of the list is never shown.
constexpr int kShowcasePairs = 22;
constexpr float kAttackSpeed = 0.7f;
constexpr float kShortestPause = 3.5f;
constexpr float kSecondsBeforeNextPair = 3.5f;
constexpr auto kBuyText = "BUY SKIN";

/// Until the figure stands in the scene, looked at once a frame.
Wait UntilThere(const Ref<Skeleton>& figure) {
    // Holds a reference, so that it notices when the figure arrives. The ref passed in must
    // outlive the wait, as the members used here do.
    return Until([&figure] { return static_cast<bool>(figure); });
}

}  // namespace

void HomeSkinUI::Describe(Schema<HomeSkinUI>& schema) {
    schema.Link("playerFire", &HomeSkinUI::playerFire)
        .Link("playerIce", &HomeSkinUI::playerIce)
        .Link("boyknifeS3", &HomeSkinUI::boyknifeS3)
        .Link("girlknifeS3", &HomeSkinUI::girlknifeS3)
        .Link("SelectButton", &HomeSkinUI::SelectButton)
        .Link("GetButton", &HomeSkinUI::GetButton)
        .Link("TryButton", &HomeSkinUI::TryButton)
        .Link("BuyButton", &HomeSkinUI::BuyButton)
        .Link("buyButtonText", &HomeSkinUI::buyButtonText)
        .Link("goldShopButton", &HomeSkinUI::goldShopButton)
        .Link("heartShopButton", &HomeSkinUI::heartShopButton)
        .Link("skinShopNotif", &HomeSkinUI::skinShopNotif)
        .Link("spinNotif", &HomeSkinUI::spinNotif)
        .Link("animatorSpin", &HomeSkinUI::animatorSpin)
        .Link("animatorGifts", &HomeSkinUI::animatorGifts)
        .Link("animatorArena", &HomeSkinUI::animatorArena)
        .Operation("NextClick", &HomeSkinUI::NextClick)
        .Operation("PreviousClick", &HomeSkinUI::PreviousClick)
        .Operation("SelectSkinClick", &HomeSkinUI::SelectSkinClick)
        .Operation("TryClick", &HomeSkinUI::TryClick)
        .Operation("GetClick", &HomeSkinUI::GetClick)
        .Operation("BuyClick", &HomeSkinUI::BuyClick)
        .Operation("SpinButtonClick", &HomeSkinUI::SpinButtonClick)
        .Operation("GiftButtonClick", &HomeSkinUI::GiftButtonClick);
}

void HomeSkinUI::OnCreate() { CheckInstance(); }

void HomeSkinUI::OnEnable() {
    indexselect = kDrawAfresh;
    ListenWhileEnabled(this, EventID::UpdateShopSkin, &HomeSkinUI::OnShopChanged);
    ListenWhileEnabled(this, EventID::UpdateCoin, &HomeSkinUI::CheckSkinShopNotif);
    // Comes before ShowWorn, which reads the selected skin and weapon, so the pair shown is the
    // one that holds after the trials have ended.
    if (!cantResetTrySkin) Catalogue::EndTrials();
    ShowWorn();
    StartCheckNotif();
    const std::string still = Catalogue::InFolderOf(indexWepon, CharacterState::animFake);
    ForBoth([&](Skeleton& figure) { figure.Loop(still); });
}

void HomeSkinUI::ShowWorn() {
    indexSkin = SelectedSkin;
    indexWepon = SelectedWeapon;
    CheckSkin();
    CheckSkinShopNotif();
}

void HomeSkinUI::OnShopChanged() {
    // Keeps the delay in OnDanceDone from replacing the pair that the shop has just changed.
    cantRandom = true;
    ShowWorn();
}

// The pair on show.

void HomeSkinUI::CheckSkin() {
    // Resets text and spacing each time, because the level text further down alters both and would
    // otherwise stay for the next pair.
    if (buyButtonText) {
        buyButtonText->text = CustomLocalization::GetOrKey(kBuyText);
        buyButtonText->lineSpacing = 1;
    }
    const std::optional<int> rescueLevel = Catalogue::RescueLevelOf(indexSkin);
    // The order of the cases matters: the worn pair needs no button, even though it may also be
    // unlocked. An unlocked skin can be selected if its weapon is unlocked too, and otherwise only
    // tried. For a locked skin with rescue level 12, a player at level 12 is offered Get, and one
    // at level 11 sees Buy with the level as its text.
    if (indexSkin == SelectedSkin && indexWepon == SelectedWeapon) {
        ShowButtons(false, false, false, false);
    } else if (IsUnlockedSkin(indexSkin)) {
        const bool hasWeapon = IsUnlockedWeapon(indexWepon);
        ShowButtons(hasWeapon, !hasWeapon, false, false);
    } else if (rescueLevel && GetlevelUnlock() >= *rescueLevel) {
        ShowButtons(false, true, true, false);
    } else {
        ShowButtons(false, true, false, true);
        if (rescueLevel && buyButtonText) {
            buyButtonText->text = fmt::format("<size=35>{} </size><size=35>{}</size>",
                                              CustomLocalization::GetOrKey("UNLOCK AT"),
                                              CustomLocalization::Format("LEVEL {0}", *rescueLevel));
            buyButtonText->lineSpacing = 0.8f;
        }
    }
    MixSkinManager::SetSkinSkeletonUI(playerFire, indexSkin, true, indexWepon);
    MixSkinManager::SetSkinSkeletonUI(playerIce, indexSkin, false, indexWepon);
}

void HomeSkinUI::ShowButtons(bool select, bool tryOn, bool get, bool buy) {
    for (auto [button, shown] :
         {std::pair{SelectButton, select}, {TryButton, tryOn}, {GetButton, get}, {BuyButton, buy}}) {
        SetShown(button, shown);
    }
}

void HomeSkinUI::NextSkin(bool isNext) {
    // A change of pair still pending from the win dance would otherwise follow this one.
    Stop("NextSkinOnWin");
    RandomAnimPlayer::Instance()->StopRandomAnim();
    // The first call after the screen is enabled starts at a random place, whichever way the
    // player leafs; later calls step from there.
    if (indexselect == kDrawAfresh) {
        BuildCandidates();
        indexselect = Random().Int(0, static_cast<int>(listSkin.size()));
    } else {
        const int count = static_cast<int>(listSkin.size());
        // Adding count keeps the step back from going negative. With 22 pairs, 0 goes back to (-1
        // + 22) % 22 = 21, and 21 goes on to 44 % 22 = 0.
        indexselect = ((isNext ? indexselect + 1 : indexselect - 1) + count) % count;
    }
    indexSkin = listSkin[static_cast<size_t>(indexselect)];
    indexWepon = listWepon[static_cast<size_t>(indexselect)];
    CheckSkin();
    SetAnimAttack();
}

void HomeSkinUI::BuildCandidates() {
    listSkin.clear();
    listWepon.clear();
    // The first pass takes only pairs of which neither half is unlocked; a pair with just its
    // weapon unlocked is left out. If nothing remains, the second pass takes all 22, so NextSkin
    // never divides by zero. Both lists grow together, so one index fits both.
    for (const bool takesAll : {false, true}) {
        for (size_t pair = 0; pair < kShowcasePairs; ++pair) {
            if (takesAll || (!IsUnlockedSkin(ListSkinShow[pair]) && !IsUnlockedWeapon(ListWeponShow[pair]))) {
                listSkin.push_back(ListSkinShow[pair]);
                listWepon.push_back(ListWeponShow[pair]);
            }
        }
        if (!listSkin.empty()) return;
    }
}

// How the heroes move.

void HomeSkinUI::SetAnimAttack() {
    const std::string attack = Catalogue::AttackOf(indexWepon);
    ForBoth([&](Skeleton& figure) {
        figure.Play(attack, {.speed = kAttackSpeed, .onComplete = {this, &HomeSkinUI::OnAttackDone}});
    });
    // The knives are visible only during the attack of a thrown knife; OnAttackDone hides them
    // again.
    ShowKnives(Weapon(indexWepon).IsThrownKnife());
}

void HomeSkinUI::OnAttackDone() {
    ShowKnives(false);
    RandomAnimPlayer::Instance()->StartRandomAnim(indexWepon);
    // With two figures this runs twice for one attack. Stopping the first wait leaves a single
    // one, and so a single replay.
    Stop("WaitReplayAttack");
    Start("WaitReplayAttack", WaitReplayAttack());
}

Routine HomeSkinUI::WaitReplayAttack() {
    co_await GameSeconds(Random().Range(kShortestPause, TimperRandomNextAnimAttack));
    RandomAnimPlayer::Instance()->StopRandomAnim();
    SetAnimAttack();
}

void HomeSkinUI::DelaySetWin() {
    // OnWinDone does nothing while this is set, so it has to be cleared before a new cheer begins.
    justSet = false;
    Stop("SetWinAnimation");
    Start("SetWinAnimation", SetWinAnimation());
}

Routine HomeSkinUI::SetWinAnimation() {
    co_await UntilThere(playerFire);
    co_await UntilThere(playerIce);
    // Without a win there is no cheer: the screen goes straight to a new pair and its attack.
    if (!MainMenuManager::isWin) {
        RandomAnimPlayer::Instance()->StartRandomAnim(indexWepon);
        NextSkin(true);
        co_return;
    }
    const std::string cheer = Weapon::Selected().InFolder(CharacterState::Wins2);
    ForBoth([&](Skeleton& figure) { figure.Play(cheer, {.onComplete = {this, &HomeSkinUI::OnWinDone}}); });
}

void HomeSkinUI::OnWinDone() {
    // Lets only the first of the two figures' completions through, so the dance and the sound
    // start once.
    if (std::exchange(justSet, true)) return;
    const std::string dance = Catalogue::InFolderOf(indexWepon, CharacterState::Dances[0]);
    ForBoth([&](Skeleton& figure) { figure.Play(dance, {.onComplete = {this, &HomeSkinUI::OnDanceDone}}); });
    PlaySound("Yeah");
}

void HomeSkinUI::OnDanceDone() {
    RandomAnimPlayer::Instance()->StartRandomAnim(indexWepon);
    Stop("NextSkinOnWin");
    Delay("NextSkinOnWin", kSecondsBeforeNextPair, [this] {
        // Looked at when the delay runs out and not when it is set, so a shop change in the
        // meantime still keeps the pair.
        if (!cantRandom) NextSkin(true);
    });
}

void HomeSkinUI::ForBoth(auto act) {
    for (const Ref<Skeleton>& figure : {playerFire, playerIce}) {
        if (figure) act(*figure);
    }
}

void HomeSkinUI::ShowKnives(bool shown) {
    for (const Ref<Node>& knife : {boyknifeS3, girlknifeS3}) {
        SetShown(knife, shown);
    }
}

// The buttons.

void HomeSkinUI::SelectSkinClick() {
    SelectedSkin = indexSkin;
    SelectedWeapon = indexWepon;
    // The pair on show is now the worn one, so this hides all four buttons.
    CheckSkin();
}

void HomeSkinUI::TryClick() {
    // The callback reads the pair when the reward arrives, not at the click. The trial starts
    // before PlayGame, so that it is already in force when play begins.
    OfferReward(RewardID::TrySkinInHome, {this, [this] {
                                              AnalyticsService::SkinTracking(SkinType::Try, indexSkin);
                                              AnalyticsService::WeaponTracking(SkinType::Try, indexWepon);
                                              Catalogue::StartPairTrial(indexSkin, indexWepon);
                                              MainMenuManager::Instance()->PlayGame();
                                          }});
}

void HomeSkinUI::GetClick() {
    OfferReward(RewardID::GetSkinInHome, {this, [this] {
                                              for (const SkinType type : {SkinType::Get, SkinType::Use})
                                                  AnalyticsService::SkinTracking(type, indexSkin);
                                              for (const SkinType type : {SkinType::Get, SkinType::Use})
                                                  AnalyticsService::WeaponTracking(type, indexWepon);
                                              // Both halves are granted before CheckSkin, which
                                              // reads their unlocked state and then offers Select
                                              // in place of Get.
                                              Catalogue::GrantSkin(indexSkin);
                                              Catalogue::GrantWeapon(indexWepon);
                                              CheckSkin();
                                          }});
}

// Overrides the tab that CheckSkinShopNotif may have left in skinShopTabIndex, so it has to be set
// before the page opens.
void HomeSkinUI::BuyClick() {
    // A premium skin has no price, so its tab offers it for an ad.
    skinShopTabIndex = static_cast<int>(Catalogue::GroupOf(indexSkin));
    GameTool::UIManager::Instance()->ShowPage("SkinPage");
}

void HomeSkinUI::PlayAnimTutorial(int rand) {
    // Any number other than 1, 2 or 3 gives no animator, and then nothing plays.
    const Ref<Animator> animator = rand == 1   ? animatorSpin
                                   : rand == 2 ? animatorGifts
                                   : rand == 3 ? animatorArena
                                               : nullptr;
    if (animator) animator->Play("TutorialBtn_Show");
}

void HomeSkinUI::SetInteractShopButton(bool set) {
    // Either button may be absent from the scene and is then skipped.
    for (const Ref<Button>& button : {goldShopButton, heartShopButton}) {
        if (button) button->SetInteractable(set);
    }
}

void HomeSkinUI::SpinButtonClick() {
    if (!TutorialClickBtnSpin) TutorialClickBtnSpin = true;
}

void HomeSkinUI::GiftButtonClick() {
    if (!TutorialClickBtnGifts) TutorialClickBtnGifts = true;
}

}  // namespace ember
