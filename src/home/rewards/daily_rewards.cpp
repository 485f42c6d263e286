/*
 * Drives the popup of the seven-day reward from opening to closing. OnEnable copies the number of
 * claimed days from GameConfig::Day into currentDayCollect, and ShowDailyReward sets buttons and
 * cards from it. Claim grants the day and raises GameConfig::Day, so the doubled gift goes by
 * currentDayCollect, which stays at the day just claimed. SetAfterClaim serves both claims: the
 * first leads to the x2 offer or to closing, the second to closing. Closing takes two steps, the
 * animator's trigger and then EndAnimClose, which turns the node off.
 */
#include "home/rewards/daily_rewards.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/animation/tween_player.h"
#include "engine/ui/control.h"
#include "frame/audio/audio_manager.h"
#include "frame/events.h"
#include "frame/pages/toast.h"
#include "home/catalogue/catalogue.h"
#include "home/fly_in/add_item_effect_manager.h"
#include "home/main_menu_manager.h"
#include "home/rewards/reward_day.h"
#include "home/rewards/reward_widgets.h"
#include "home/rewards/seven_days.h"
#include "home/shown.h"
#include "services/ads/rewarded_offer.h"
#include "services/api.h"

namespace ember {
namespace {

using SevenDays::Gift;

constexpr float kX2GrowDelay = 0.5f;
constexpr float kX2GrowSeconds = 0.5f;
constexpr float kNoThanksDelay = 3;
constexpr float kCloseAfterX2 = 1;

void FlyIn(ItemType itemType, int amount) {
    // Hearts fly one icon apiece, so 2 hearts are 2 icons; coins use a fixed number of icons
    // whatever the amount.
    const int icons = itemType == ItemType::Heart ? amount : kCoinIcons;
    AddItemEffectManager::Instance()->ShowItemsUI(itemType, icons, amount);
}

// A button that is not linked counts as hidden, so it cannot keep the claimed mark away.
bool IsShown(const Ref<Button>& button) { return button && button->node->IsActive(); }

}  // namespace

void DailyRewards::Describe(Schema<DailyRewards>& schema) {
    schema.Link("btnClaim", &DailyRewards::btnClaim)
        .Link("btnClaimX2", &DailyRewards::btnClaimX2)
        .Link("btnNothanks", &DailyRewards::btnNothanks)
        .Link("closeButton", &DailyRewards::closeButton)
        .Link("claimedMark", &DailyRewards::claimedMark)
        .Link("popupAnimator", &DailyRewards::popupAnimator)
        .Link("x2Attention", &DailyRewards::x2Attention)
        .Link("listDay", &DailyRewards::listDay)
        .Operation("OpenWithBtn", &DailyRewards::OpenWithBtn)
        .Operation("Claim", &DailyRewards::Claim)
        .Operation("ClaimX2", &DailyRewards::ClaimX2)
        .Operation("NoThanksButtonClick", &DailyRewards::NoThanksButtonClick)
        .Operation("EndAnimClose", &DailyRewards::EndAnimClose);
}

int DailyRewards::GetDayCount() { return GameConfig::Day; }

void DailyRewards::OnEnable() { CheckDay(); }

void DailyRewards::OpenWithBtn() {
    // Remembered so that EndAnimClose brings back the banner hidden here; an opening that did not
    // hide it leaves it alone.
    openWithButton = true;
    SetShown(closeButton, true);
    API::Instance()->HideBanner();
}

void DailyRewards::CheckDay() {
    currentDayCollect = GameConfig::Day;
    // Before the first claim the mark is set to today already. This does not block the claim,
    // because ShowDailyReward treats day 0 as due whatever the mark says.
    if (currentDayCollect == 0) kDailyClaimDay.Mark(Calendar::Now());
    ShowDailyReward(currentDayCollect);
}

void DailyRewards::ShowDailyReward(int day) {
    for (const Ref<Button>& button : {btnClaim, btnClaimX2, btnNothanks}) {
        if (button) button->SetInteractable(true);
    }
    if (btnClaimX2) {
        // A tween left from the last showing would go on scaling the button, so it is stopped
        // before the scale returns to 0, from where ShowClaimX2 lets it grow.
        Tween::StopAll(btnClaimX2->node);
        btnClaimX2->node->SetLocalScale(0);
    }
    if (x2Attention) x2Attention->SetEnabled(false);
    // Otherwise a wait begun in an earlier showing could bring up the no-thanks button in this
    // one.
    Stop("ShowNothank");
    // After the seventh claim there is nothing left to claim.
    const bool isDue = day == 0 || (day < kDays && kDailyClaimDay.IsBefore(Calendar::Now()));
    ShowButton(btnClaim, isDue);
    ShowButton(btnClaimX2, false);
    ShowButton(btnNothanks, false);
    // With day 3, cards 0 to 2 are claimed, card 3 is claimable and cards 4 to 6 come later. With
    // day 7 all seven are claimed.
    for (const Ref<DayOfReward>& card : listDay) {
        card->ADayShow(card->idDay < day    ? DayOfReward::Claimed
                       : card->idDay == day ? DayOfReward::Claimable
                                            : DayOfReward::Later);
    }
}

void DailyRewards::Claim() {
    // Cleared before the grant, since GrantSkin and GrantWeapon only ever set it; a value left
    // from an earlier claim would withhold the x2 offer.
    isCollectSkinOrWeapon = false;
    PlaySound("button");
    const int day = GameConfig::Day;
    // Day reaches 7 after the last claim, which is past the end of the plan table.
    if (day < 0 || day >= kDays) return;
    // The grant comes before SetAfterClaim, which raises the day and reads whether the gift was a
    // new skin or weapon.
    GrantDay(day);
    SetAfterClaim(true);
}

void DailyRewards::GrantDay(int day) {
    const SevenDays::Day& plan = SevenDays::kDays.at(day);
    switch (plan.gift) {
        case Gift::Coins: FlyIn(ItemType::Coin, SevenDays::kFirstCoins); break;
        case Gift::Hearts: FlyIn(ItemType::Heart, SevenDays::kHearts); break;
        case Gift::Skin: GrantSkin(plan.item); break;
        case Gift::Weapon: GrantWeapon(plan.item); break;
        case Gift::Finale:
            // Hearts and coins are added to the balances here, without FlyIn, and a single toast
            // names both. The new-item flag stays false.
            Catalogue::GrantSkin(plan.item);
            GameConfig::Heart += SevenDays::kFinaleHearts;
            GameConfig::Gold += SevenDays::kFinaleCoins;
            ToastMgr::Instance()->Show(
                fmt::format("+ {} LIVES\n+ {} COINS", SevenDays::kFinaleHearts, SevenDays::kFinaleCoins));
            break;
    }
}

void DailyRewards::GrantSkin(int skin) {
    // A skin that is already owned turns into coins. The flag then stays false, so the x2 offer
    // can follow on any day.
    if (GameConfig::IsUnlockedSkin(skin)) return FlyIn(ItemType::Coin, GameConfig::coinDailyIfUnlockSkin);
    Catalogue::GrantSkin(skin);
    ToastMgr::Instance()->Show("You got new skin!");
    isCollectSkinOrWeapon = true;
}

void DailyRewards::GrantWeapon(int weapon) {
    if (GameConfig::IsUnlockedWeapon(weapon)) return FlyIn(ItemType::Coin, GameConfig::coinDailyIfUnlockSkin);
    Catalogue::GrantWeapon(weapon);
    ToastMgr::Instance()->Show("You got new weapon!");
    isCollectSkinOrWeapon = true;
}

// True is the claim itself, which moves the cycle on by one day; false is the doubled gift after
// the ad, which leaves day and mark as they are.
void DailyRewards::SetAfterClaim(bool isClaimNormal) {
    if (isClaimNormal) {
        const int day = GameConfig::Day;
        for (const Ref<DayOfReward>& card : listDay) {
            if (card->idDay == day) card->ADayShow(DayOfReward::Claimed);
        }
        // Mark and count belong together: the mark holds back the next claim until a later date,
        // and the count selects its gift.
        kDailyClaimDay.Mark(Calendar::Now());
        GameConfig::Day = day + 1;
        // Days 0, 3 and 6 offer x2 whatever they gave. On the other days a new skin or weapon
        // closes the popup at once, while coins, hearts or an owned item paid in coins still lead
        // to the offer.
        const bool offersX2 = currentDayCollect == 0 || currentDayCollect == 3 || currentDayCollect == 6 ||
                              !isCollectSkinOrWeapon;
        if (offersX2) {
            ShowClaimX2();
        } else {
            ShowButton(btnClaim, false);
            NoThanksButtonClick();
        }
    } else {
        Stop("ShowNothank");
        for (const Ref<Button>& button : {btnClaim, btnClaimX2, btnNothanks}) ShowButton(button, false);
        // The popup stays for one more second, with all three buttons hidden and so the claimed
        // mark showing.
        Delay(kCloseAfterX2, [this] { NoThanksButtonClick(); });
    }
    PostEvent(this, EventID::UpdateCoin);
    Catalogue::Announce(this);
}

void DailyRewards::ShowClaimX2() {
    ShowButton(btnClaim, false);
    ShowButton(btnClaimX2, true);
    if (btnClaimX2) {
        // The button is active but at scale 0 here. It waits 0.5 s and grows for 0.5 s, so it has
        // its full size one second after the claim, and the attention tween starts only then.
        Tween::Scale(btnClaimX2->node, 1, kX2GrowSeconds)
            .Delayed(kX2GrowDelay)
            .Eased(Ease::OutBack)
            .OnComplete({this, &DailyRewards::StartAttentionTween});
    }
    Start("ShowNothank", ShowNothank());
}

void DailyRewards::StartAttentionTween() {
    if (!x2Attention) return;
    x2Attention->SetEnabled(true);
    x2Attention->Restart();
}

Routine DailyRewards::ShowNothank() {
    co_await GameSeconds(kNoThanksDelay);
    ShowButton(btnNothanks, true);
}

void DailyRewards::ShowButton(const Ref<Button>& button, bool shown) {
    if (button) button->node->SetActive(shown);
    // Worked out again after each change, so during a run of calls the mark may switch back and
    // forth; the last call settles it.
    SetShown(claimedMark, !IsShown(btnClaim) && !IsShown(btnClaimX2) && !IsShown(btnNothanks));
}

void DailyRewards::ClaimX2() {
    PlaySound("button");
    // Nothing is granted at the tap; gift and closing both wait for the offer's callback.
    OfferReward(RewardID::ClaimDailyX2, {this, [this] {
                                             GrantDoubled();
                                             SetAfterClaim(false);
                                         }});
}

// Pays twice the amount on top of what Claim gave: a first day of 1000 coins would bring 2000
// more, 3000 in all. A skin or weapon day pays twice the substitute coins, even if the item was
// new.
void DailyRewards::GrantDoubled() {
    if (currentDayCollect < 0 || currentDayCollect >= kDays) return;
    switch (SevenDays::kDays.at(currentDayCollect).gift) {
        case Gift::Coins: FlyIn(ItemType::Coin, 2 * SevenDays::kFirstCoins); break;
        case Gift::Hearts: FlyIn(ItemType::Heart, 2 * SevenDays::kHearts); break;
        case Gift::Skin:
        case Gift::Weapon: FlyIn(ItemType::Coin, 2 * GameConfig::coinDailyIfUnlockSkin); break;
        case Gift::Finale:
            FlyIn(ItemType::Coin, 2 * SevenDays::kFinaleCoins);
            FlyIn(ItemType::Heart, 2 * SevenDays::kFinaleHearts);
            break;
    }
}

// Starts the closing animation without hiding anything itself. Besides the button, SetAfterClaim
// uses it to close the popup.
void DailyRewards::NoThanksButtonClick() {
    if (popupAnimator) popupAnimator->Trigger("close");
}

void DailyRewards::EndAnimClose() {
    if (openWithButton) API::Instance()->ShowBanner(MediationManager::BannerPosition::Bottom);
    // The flag is read and cleared in one step, so that a later opening by the button does not set
    // off the home screen's chain.
    if (std::exchange(isOpenedByChain, false)) MainMenuManager::Instance()->SetHomeData();
    node->SetActive(false);
    openWithButton = false;
}

}  // namespace ember
