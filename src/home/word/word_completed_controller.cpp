/*
 * Runs the chest popup from its opening to the way out. Enabling it resets the buttons and
 * displays; a press on the chest draws a reward and keeps it as owed, and the end of the opening
 * animation pays and shows it. The follow-up then depends on the kind drawn: a top-up for an ad,
 * or just the button to go on. After a weapon, leaving leads once to a second chest, which goes
 * through the same draw and payment. The kind and amount drawn last are shared by these steps, so
 * they must stay unchanged until a top-up is paid.
 */
#include "home/word/word_completed_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween_player.h"
#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "frame/audio/audio_manager.h"
#include "frame/chance.h"
#include "frame/events.h"
#include "frame/figures/mix_skin.h"
#include "frame/localization/custom_localization.h"
#include "frame/pages/ui_manager.h"
#include "frame/profile/game_config.h"
#include "home/catalogue/catalogue.h"
#include "home/fly_in/add_item_effect_manager.h"
#include "home/fly_in/flight.h"
#include "home/main_menu_manager.h"
#include "home/shown.h"
#include "services/ads/rewarded_offer.h"
#include "services/api.h"

namespace ember {
namespace {

constexpr float kBannerHiddenAfter = 1;
constexpr float kNoThanksAfter = 3;
constexpr int kCoinIcons = 10;
// Applies to the amount drawn and comes on top of what the chest has paid: 50 coins bring another
// 100, so 150 in all.
constexpr int kTopUpFactor = 2;
constexpr Vec2 kCoinAt{0, -20};
constexpr Vec2 kSkinAt{0, -80};
constexpr Vec2 kWeaponAt{0, -30};
constexpr std::string_view kContinue = "Continues";
constexpr std::string_view kNoThanks = "No, thanks";

/// What a reward gives, as a change of the profile alone, so that it can be paid after the popup is gone.
PendingGrant GrantOf(TypeItem type, int value) {
    switch (type) {
        case TypeItem::COIN: return Credit(GameConfig::Gold, value);
        case TypeItem::HEART: return Credit(GameConfig::Heart, value);
        case TypeItem::MAGNET: return Credit(GameConfig::MagnetTime, value);
        case TypeItem::SKIN: return PendingGrant([value] { Catalogue::GrantSkin(value); });
        case TypeItem::SKILL: return PendingGrant([value] { Catalogue::GrantWeapon(value); });
        // Leaves the switch for the empty grant below, as this kind has nothing to credit.
        case TypeItem::COINPACKCHEST: break;
    }
    return {};
}

/// The kinds whose amount the top-up doubles twice over.
bool CanTopUp(TypeItem type) {
    // These must be the kinds that PayTopUp has a case for; one added only here would show the ad
    // button and then pay nothing.
    return type == TypeItem::COIN || type == TypeItem::HEART || type == TypeItem::MAGNET;
}

}  // namespace

void ItemRewardConfig::Describe(Schema<ItemRewardConfig>& schema) {
    schema.Field("rate", &ItemRewardConfig::rate)
        .Field("typeItem", &ItemRewardConfig::typeItem)
        .Field("valueReward", &ItemRewardConfig::valueReward);
}

void WordCompletedController::Describe(Schema<WordCompletedController>& schema) {
    using Self = WordCompletedController;
    schema.Field("listItemConfigs", &Self::listItemConfigs)
        .Link("wordDisplayText", &Self::wordDisplayText)
        .Link("adsRewardValueText", &Self::adsRewardValueText)
        .Link("adsRewardItemImage", &Self::adsRewardItemImage)
        .Field("iconHeart", &Self::iconHeart)
        .Field("iconCoin", &Self::iconCoin)
        .Field("iconMagnet", &Self::iconMagnet)
        .Field("listSkillSprite", &Self::listSkillSprite)
        .Link("rewardCoin", &Self::rewardCoin)
        .Link("rewardCoinValueText", &Self::rewardCoinValueText)
        .Link("rewardMagnet", &Self::rewardMagnet)
        .Link("rewardMagnetValueText", &Self::rewardMagnetValueText)
        .Link("rewardHeart", &Self::rewardHeart)
        .Link("rewardHeartValueText", &Self::rewardHeartValueText)
        .Link("rewardSkill", &Self::rewardSkill)
        .Link("rewardSkillImage", &Self::rewardSkillImage)
        .Link("rewardSkin", &Self::rewardSkin)
        .Link("rewardSkinFire", &Self::rewardSkinFire)
        .Link("rewardSkinIce", &Self::rewardSkinIce)
        .Link("openButton", &Self::openButton)
        .Link("openWithAdsButton", &Self::openWithAdsButton)
        .Link("getWithAdsButton", &Self::getWithAdsButton)
        .Link("noThanksButton", &Self::noThanksButton)
        .Link("noThanksText", &Self::noThanksText)
        .Link("boxSkeleton", &Self::boxSkeleton)
        .Link("popupAnimator", &Self::popupAnimator)
        .Operation("OpenButtonClick", &Self::OpenButtonClick)
        .Operation("GetWithAdsButtonClick", &Self::GetWithAdsButtonClick)
        .Operation("NoThanksButtonClick", &Self::NoThanksButtonClick)
        .Operation("OpenWithAdsButtonClick", &Self::OpenWithAdsButtonClick);
}

void WordCompletedController::OnLoad() {
    // RandomRateReward reads row 0 and GetReward reads row 1 without a check of their own, so a
    // shorter table has to stop here.
    if (listItemConfigs.size() < 2)
        throw Fault("listItemConfigs needs the first word's row and the coins' row");
}

void WordCompletedController::OnEnable() {
    countShow = 0;
    // Waits left from an earlier showing are dropped first. The banner's delay has to be set after
    // this, or it would be cancelled too.
    StopRoutines();
    CancelDelayedCalls();
    SetUp();
    Delay(kBannerHiddenAfter, [] { API::Instance()->HideBanner(); });
}

void WordCompletedController::SetUp() {
    // A wait still running would bring the way out back after the loop below has hidden it.
    Stop("DelayNoThanks");
    for (const Ref<Node>& button : {noThanksButton, openWithAdsButton, getWithAdsButton})
        SetShown(button, false);
    SetShown(openButton, true);
    for (const Ref<Node>& display : {rewardCoin, rewardMagnet, rewardHeart, rewardSkill, rewardSkin})
        SetShown(display, false);
    const std::vector<std::string>& words = *GameConfig::ListWordInGame;
    // The id has already moved on to the next word, so the completed one is a step back: id 3
    // shows words[2]. An id of 0 is raised to 1 first, which keeps the unsigned index from
    // wrapping around.
    const size_t done = std::max(GameConfig::CurrentIDWordIngame.Get(), 1) - 1;
    wordDisplayText->SetText(done < words.size() ? words[done] : "");
    boxSkeleton->Play("close", {.loop = true});
    // Built anew for each chest, so a weapon unlocked since the last one cannot be drawn again.
    listIdSkillAvailable.clear();
    for (const int weapon : GameConfig::skinWeaponDefaults) {
        if (!GameConfig::IsUnlockedWeapon(weapon)) listIdSkillAvailable.push_back(weapon);
    }
}

void WordCompletedController::OpenButtonClick() {
    PlaySound("OpenBox");
    SetShown(openButton, false);
    // The draw has to come before the animation, since ShowReward reads its result when the
    // animation ends.
    GetReward();
    boxSkeleton->Play("open", {.onComplete = {this, &WordCompletedController::ShowReward}});
}

const ItemRewardConfig& WordCompletedController::RandomRateReward() const {
    // An id of 1 means that one word is done. The second chest draws here as well, so after the
    // first word it also takes row 0.
    return GameConfig::CurrentIDWordIngame == 1 ? listItemConfigs[0] : DrawByRate(listItemConfigs);
}

void WordCompletedController::GetReward() {
    // A copy, so that narrowing the weapons below leaves the table as it was loaded.
    typeItemReward = RandomRateReward();
    if (typeItemReward.typeItem == TypeItem::SKILL) {
        // The whole row is swapped before an amount is drawn, so the value comes from row 1's own
        // list and not from a list of weapons.
        if (listIdSkillAvailable.empty()) typeItemReward = listItemConfigs[1];
        else typeItemReward.valueReward = listIdSkillAvailable;
    }
    valueReward = Utils::GetRandom(typeItemReward.valueReward);
    // The grant holds its own copy of the value.
    owed = GrantOf(typeItemReward.typeItem, valueReward);
}

void WordCompletedController::ShowReward() {
    // Paid before the events at the end are posted, so listeners that read the profile then find
    // the new amounts.
    owed.Pay();
    const std::string amount = fmt::format("+{}", valueReward);
    switch (typeItemReward.typeItem) {
        case TypeItem::COIN: ShowDisplay(rewardCoin, kCoinAt, rewardCoinValueText, amount); break;
        case TypeItem::HEART: ShowDisplay(rewardHeart, kCoinAt, rewardHeartValueText, amount); break;
        case TypeItem::MAGNET:
            // Magnet time is shown in seconds, as in "30s", where coins and hearts show "+30".
            ShowDisplay(rewardMagnet, kCoinAt, rewardMagnetValueText, fmt::format("{}s", valueReward));
            break;
        case TypeItem::SKIN:
            // Both heroes' figures are dressed in the same skin; the flag tells the fire one from
            // the ice one.
            MixSkinManager::SetSkinSkeletonUI(rewardSkinFire, valueReward, true, MixSkinManager::kNoWeapon);
            MixSkinManager::SetSkinSkeletonUI(rewardSkinIce, valueReward, false, MixSkinManager::kNoWeapon);
            ShowDisplay(rewardSkin, kSkinAt, nullptr, "");
            Catalogue::Announce(this);
            break;
        case TypeItem::SKILL:
            // The weapon's number is the index of its picture. With six pictures, weapon 6 would
            // keep the picture shown before.
            if (valueReward < std::ssize(listSkillSprite))
                rewardSkillImage->image = listSkillSprite[valueReward];
            ShowDisplay(rewardSkill, kWeaponAt, nullptr, "");
            Catalogue::Announce(this);
            break;
        case TypeItem::COINPACKCHEST: break;
    }
    // Both events go out whatever the kind, so a new kind of reward needs no event of its own for
    // these two.
    PostEvent(this, EventID::UpdateCoin);
    PostEvent(this, EventID::UpdateMagnetTime);
    SetFollowUp();
}

void WordCompletedController::ShowDisplay(const Ref<Node>& display, Vec2 at, const Ref<Label>& label,
                                          const std::string& text) {
    display->SetLocalPosition(at);
    // Skins and weapons come without a label, as their picture has no amount beside it.
    if (label) label->SetText(text);
    display->SetActive(true);
    TweenPlayer::RestartAll(display);
}

// A top-up would pay nothing for a skin, so none is offered for one.
void WordCompletedController::SetFollowUp() {
    const TypeItem type = typeItemReward.typeItem;
    // Skins and weapons can be left at once; the other kinds hold the way out back while the ad is
    // on offer.
    if (!CanTopUp(type)) return ShowNoThanks(kContinue);
    SetShown(getWithAdsButton, true);
    // Shows only the extra amount, by the same product as in PayTopUp; the two must change
    // together.
    adsRewardValueText->SetText(fmt::format("+{}", kTopUpFactor * valueReward));
    adsRewardItemImage->image = type == TypeItem::HEART    ? iconHeart
                                : type == TypeItem::MAGNET ? iconMagnet
                                                           : iconCoin;
    Stop("DelayNoThanks");
    Start("DelayNoThanks", DelayNoThanks());
}

void WordCompletedController::ShowNoThanks(std::string_view text) {
    noThanksText->SetText(CustomLocalization::GetOrKey(text));
    SetShown(noThanksButton, true);
}

Routine WordCompletedController::DelayNoThanks() {
    // Hides the button first, as it may still be up from an earlier step, then brings it back
    // after three seconds.
    SetShown(noThanksButton, false);
    co_await GameSeconds(kNoThanksAfter);
    ShowNoThanks(kNoThanks);
}

void WordCompletedController::GetWithAdsButtonClick() {
    OfferReward(RewardID::X2RewardWordCompleted, {this, [this] {
                                                      // Without this, an ad taken one second in would see
                                                      // its "Continues" replaced by "No, thanks" when the
                                                      // wait ends.
                                                      Stop("DelayNoThanks");
                                                      // With the button gone, the same reward cannot be
                                                      // topped up twice.
                                                      SetShown(getWithAdsButton, false);
                                                      ShowNoThanks(kContinue);
                                                      PayTopUp();
                                                  }});
}

void WordCompletedController::PayTopUp() {
    const int amount = kTopUpFactor * valueReward;
    const Ref<AddItemEffectManager> flyIn = AddItemEffectManager::Instance();
    switch (typeItemReward.typeItem) {
        // The second argument is the number of icons: ten for coins whatever the amount, one for
        // each heart, and a single one for magnet time. A draw of 3 hearts sends 6 icons worth 6.
        case TypeItem::COIN: flyIn->ShowItemsUI(ItemType::Coin, kCoinIcons, amount); break;
        case TypeItem::HEART: flyIn->ShowItemsUI(ItemType::Heart, amount, amount); break;
        case TypeItem::MAGNET: flyIn->ShowItemsUI(ItemType::Magnet, 1, amount); break;
        default: break;
    }
}

void WordCompletedController::NoThanksButtonClick() {
    ++countShow;
    const Ref<GameTool::UIManager> pages = GameTool::UIManager::Instance();
    if (const GameTool::UIManager::Page* home = pages->GetDefaultPage()) pages->ShowPage(*home, false);
    // After a weapon the first press goes on to the second chest. The next press closes, whether
    // that chest was declined or gave another weapon, so there are at most two chests; after other
    // kinds the first press closes.
    if (!WasWeapon() || countShow > 1) return Close();
    // SetUp brings back the free open button, so the swap to the ad button has to follow it.
    SetUp();
    SetShown(openButton, false);
    SetShown(openWithAdsButton, true);
    Stop("DelayNoThanks");
    Start("DelayNoThanks", DelayNoThanks());
}

void WordCompletedController::Close() {
    MainMenuManager::Instance()->SetHomeData();
    countShow = 0;
    // With an animator, closing is left to its "close" trigger; without one, the node is switched
    // off directly.
    if (popupAnimator) popupAnimator->Trigger("close");
    else node->SetActive(false);
}

void WordCompletedController::OpenWithAdsButtonClick() {
    OfferReward(RewardID::OpenBoxAdsWordCompleted,
                {this, [this] {
                     // Keeps the way out from appearing while the chest is still opening.
                     Stop("DelayNoThanks");
                     PlaySound("OpenBox");
                     SetShown(openWithAdsButton, false);
                     GetReward();
                     boxSkeleton->Play("open", {.onComplete = {this, [this] {
                                                                   // This comes before ShowReward, whose follow-up may
                                                                   // hide the button again for three seconds when the
                                                                   // second chest gives coins, hearts or magnet time.
                                                                   ShowNoThanks(kContinue);
                                                                   ShowReward();
                                                               }}});
                 }});
}

}  // namespace ember
