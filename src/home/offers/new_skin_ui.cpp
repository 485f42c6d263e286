/*
 * Shows a new skin or weapon on both heroes, or, with `freeSkinPanel` set, gives away the first
 * locked one. Opening picks the item and dresses the figures; after a win, the ends of animations
 * drive the rest: win pose, dance, then idling broken by attacks. An ad earns the item, and the
 * page then closes by itself. Closing the page clears the pending ids and calls `SetElements`,
 * which carries on with the popups of the home screen.
 */
#include "home/offers/new_skin_ui.h"

#include "engine/graphics/label.h"
#include "engine/skeleton/skeleton.h"
#include "frame/audio/audio_manager.h"
#include "frame/figures/animation_names.h"
#include "frame/localization/custom_localization.h"
#include "frame/pages/ui_manager.h"
#include "frame/profile/game_config.h"
#include "home/catalogue/catalogue.h"
#include "home/main_menu_manager.h"
#include "home/shop/hero_pair.h"
#include "services/ads/rewarded_offer.h"
#include "services/analytics/analytics_service.h"
#include "services/api.h"

namespace ember {
namespace {

constexpr float kBackButtonSeconds = 3;
constexpr float kPageCloseAfterAdSeconds = 1;
constexpr float kFirstAttackSeconds = 1;
constexpr float kNextAttackSeconds = 4;

/// The first of the list that is not owned; 0, which always is, when none.
int FirstLocked(const auto& list, bool (*isOwned)(int)) {
    // The order is that of the list: with ids 0, 4, 7 and 4 already owned, the result is 7.
    const auto locked = std::ranges::find_if(list, [isOwned](int id) { return !isOwned(id); });
    return locked == std::end(list) ? 0 : *locked;
}

}  // namespace

void NewSkinUI::Describe(Schema<NewSkinUI>& schema) {
    schema.Link("playerFire", &NewSkinUI::playerFire)
        .Link("playerIce", &NewSkinUI::playerIce)
        .Link("backButton", &NewSkinUI::backButton)
        .Link("titleText", &NewSkinUI::titleText)
        .Link("boyknifeS3", &NewSkinUI::boyknifeS3)
        .Link("girlknifeS3", &NewSkinUI::girlknifeS3)
        .Field("freeSkinPanel", &NewSkinUI::freeSkinPanel)
        .Operation("GetSkin", &NewSkinUI::GetSkin)
        .Operation("ClosePopup", &NewSkinUI::ClosePopup)
        .Operation("GetFreeSkin", &NewSkinUI::GetFreeSkin)
        .Operation("ShowBackButton", &NewSkinUI::ShowBackButton);
}

void NewSkinUI::OnEnable() {
    // Released on each opening; left set from the last close, it would make `ClosePopup` return at
    // once.
    isClosing = false;
    if (backButton) backButton->SetActive(false);
    API::Instance()->HideBanner();
    // The gift panel leaves here, so it has neither the delayed back button nor the pending ids to
    // deal with.
    if (freeSkinPanel) return OpenFreeGift();
    // When both a skin and a sword are pending, the skin is the one shown.
    if (GameConfig::NewSkinID != 0) {
        isSkinPopup = true;
        titleText->text = CustomLocalization::Get("UNLOCK NEW SKIN");
        // `LoadNameAnim` builds its path from `indexWeapon`, so this has to be set before the
        // first animation is asked for below.
        indexWeapon = GameConfig::SelectedWeapon;
    } else if (GameConfig::NewSwordID != 0) {
        isSkinPopup = false;
        titleText->text = CustomLocalization::Get("UNLOCK NEW WEAPON");
        indexWeapon = GameConfig::NewSwordID;
    }
    Heroes().Loop(LoadNameAnim(CharacterState::animFake));
    if (isSkinPopup) Start(SetSkin(GameConfig::NewSkinID, GameConfig::SelectedWeapon));
    else Start(SetSkin(GameConfig::SelectedSkin, GameConfig::NewSwordID));
    Delay("ShowBackButton", kBackButtonSeconds, [this] { ShowBackButton(); });
}

void NewSkinUI::OpenFreeGift() {
    // A locked skin goes before a locked weapon, and `GetFreeSkin` relies on the same order.
    freeSkinIndex = FirstLocked(GameConfig::skinCoinDefaults, &GameConfig::IsUnlockedSkin);
    freeWeaponIndex = FirstLocked(GameConfig::skinWeaponDefaults, &GameConfig::IsUnlockedWeapon);
    if (freeSkinIndex != 0) {
        titleText->text = CustomLocalization::Get("NEW SKIN UNLOCKED");
        Start(SetSkin(freeSkinIndex, GameConfig::SelectedWeapon));
    } else if (freeWeaponIndex != 0) {
        titleText->text = CustomLocalization::Get("NEW WEAPON UNLOCKED");
        Start(SetSkin(GameConfig::SelectedSkin, freeWeaponIndex));
    } else {
        // Nothing is left to give, so the panel switches itself off as soon as it opens.
        node->SetActive(false);
    }
}

Routine NewSkinUI::SetSkin(int skin, int weapon) {
    // The skeletons may not exist yet when the page is enabled. The win animation also has to
    // wait, as it plays on them.
    co_await UntilBothExist(Heroes());
    Heroes().Dress(skin, weapon);
    SetWinAnimation();
}

void NewSkinUI::SetWinAnimation() {
    // Without a win the loop started in `OnEnable` goes on, until an ad reward starts the dance.
    if (!MainMenuManager::isWin) return;
    Heroes().Play(LoadNameAnim(CharacterState::Wins2));
    for (const Ref<Skeleton>& figure : {playerFire, playerIce})
        figure->onComplete.Add({this, [this](const std::string&) { SetAnimationWinState_Complete(); }});
}

void NewSkinUI::SetAnimationWinState_Complete() {
    // Both figures report their end here, and later animations may report too. The first call sets
    // the flag and starts the dance; the others return, so that it is not restarted.
    if (std::exchange(justSetDance, true)) return;
    Heroes().Play(LoadNameAnim(CharacterState::Dances[0]),
                  {.loop = true, .onComplete = {this, &NewSkinUI::AnimationState_Complete}});
    PlaySound("Yeah");
}

void NewSkinUI::DanceAnimation() {
    // Shares its flag with the win dance, which may have set it already. `GetSkin` clears it
    // first, so that the reward can still start a dance.
    if (std::exchange(justSetDance, true)) return;
    Heroes().Loop(LoadNameAnim(CharacterState::Dances[0]));
    for (const Ref<Skeleton>& figure : {playerFire, playerIce})
        figure->onComplete.Add({this, [this](const std::string&) { AnimationState_Complete(); }});
}

void NewSkinUI::AnimationState_Complete() {
    Heroes().Loop(LoadNameAnim(CharacterState::Idle));
    // Each of the two figures can call this, so the waiting routine is stopped before a new one
    // starts. That leaves one attack timer running instead of two.
    Stop("SetAnimIE");
    Start("SetAnimIE", SetAnimIE());
}

Routine NewSkinUI::SetAnimIE() {
    // The first wait is 1 second and the later ones are 4, since the flag is read before it is
    // set.
    co_await GameSeconds(std::exchange(justOpen, true) ? kNextAttackSeconds : kFirstAttackSeconds);
    SetAnimAttack(indexWeapon);
}

void NewSkinUI::SetAnimAttack(int weaponID) {
    // The end of the attack leads back to `AnimationState_Complete`, which idles and starts the
    // next wait, so the cycle keeps itself going.
    Heroes().Attack(weaponID, AttackVoice::Duel, 0.7f, {this, &NewSkinUI::AnimationState_Complete});
}

std::string NewSkinUI::LoadNameAnim(std::string_view name) const {
    return Catalogue::InFolderOf(indexWeapon, name);
}

void NewSkinUI::GetSkin() {
    // Copied at the click, so that the callback grants the same kind of item as the reward id that
    // was requested.
    const bool isSkin = isSkinPopup;
    AnalyticsService::ButtonClick(ChannelID::Home,
                                  isSkin ? ButtonID::GetSkinInNewSkin : ButtonID::GetSwordInNewSword);
    justSetDance = false;
    OfferReward(isSkin ? RewardID::GetSkinInNewSkin : RewardID::GetSwordInNewSword,
                {this, [this, isSkin] {
                     // Tells `ClosePopup` to leave out the full-screen ad, as the player has just
                     // watched one.
                     getAdSkin = true;
                     DanceAnimation();
                     PlaySound("Yeah");
                     if (isSkin) {
                         AnalyticsService::SkinTracking(SkinType::Get, GameConfig::NewSkinID);
                         AnalyticsService::SkinTracking(SkinType::Use, GameConfig::NewSkinID);
                         Catalogue::GrantSkin(GameConfig::NewSkinID);
                     } else {
                         AnalyticsService::WeaponTracking(SkinType::Get, GameConfig::NewSwordID);
                         AnalyticsService::WeaponTracking(SkinType::Use, GameConfig::NewSwordID);
                         Catalogue::GrantWeapon(GameConfig::NewSwordID);
                     }
                     Catalogue::Announce(this);
                     // The wait leaves a second of the dance visible before the page goes.
                     Delay(kPageCloseAfterAdSeconds, [this] { ClosePopup(); });
                 }});
}

void NewSkinUI::ClosePopup() {
    // The back button and the close that follows an ad may both come.
    if (std::exchange(isClosing, true)) return;
    if (getAdSkin) return FinishClose();
    // The result is ignored: whether or not an ad was shown, the page closes and the home screen
    // goes on.
    API::Instance()->ShowFull({this, [this](bool) { FinishClose(); }});
}

void NewSkinUI::FinishClose() {
    GameTool::UIManager::Instance()->ShowDefaultPage();
    // Both ids must be 0 before `SetElements` runs, since `OpensNewItem` tests them and could open
    // this page again.
    GameConfig::NewSkinID = 0;
    GameConfig::NewSwordID = 0;
    MainMenuManager::Instance()->SetElements();
}

void NewSkinUI::GetFreeSkin() {
    // Uses the indices that `OpenFreeGift` found. The weapon branch counts on a nonzero weapon,
    // because the panel is switched off when both are 0.
    if (freeSkinIndex != 0) {
        AnalyticsService::SkinTracking(SkinType::GetFreeStart, freeSkinIndex);
        Catalogue::GrantSkin(freeSkinIndex);
    } else {
        AnalyticsService::WeaponTracking(SkinType::GetFreeStart, freeWeaponIndex);
        Catalogue::GrantWeapon(freeWeaponIndex);
    }
    Catalogue::Announce(this);
    // The gift panel just hides itself. It does not go through `ClosePopup`, so the pending ids
    // stay and the popup chain is not called.
    node->SetActive(false);
}

}  // namespace ember
