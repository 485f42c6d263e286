/*
 * Fills one card of the seven-day reward. OnEnable checks the card's day and writes its title,
 * while ADayShow, called by DailyRewards, sets the frame and check mark for a state and has
 * LoadData choose the pictures and amounts. What a card shows depends on the plan for its day and
 * on whether the item is already owned, since an owned skin or weapon is paid out in coins.
 */
#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "frame/localization/custom_localization.h"
#include "home/rewards/daily_rewards.h"
#include "home/rewards/reward_widgets.h"
#include "home/rewards/seven_days.h"
#include "home/shown.h"

namespace ember {
namespace {

using SevenDays::Gift;

std::string Plus(int amount) { return fmt::format("+{}", amount); }

}  // namespace

void DayOfReward::Describe(Schema<DayOfReward>& schema) {
    schema.Field("idDay", &DayOfReward::idDay)
        .Link("dayName", &DayOfReward::dayName)
        .Link("countReward", &DayOfReward::countReward)
        .Link("countRewardCoin", &DayOfReward::countRewardCoin)
        .Link("countRewardHeart", &DayOfReward::countRewardHeart)
        .Link("countRewardCoind7", &DayOfReward::countRewardCoind7)
        .Link("countRewardHeartd7", &DayOfReward::countRewardHeartd7)
        .Link("frameReward", &DayOfReward::frameReward)
        .Field("rewardedFrameSprite", &DayOfReward::rewardedFrameSprite)
        .Field("canRewardFrameSprite", &DayOfReward::canRewardFrameSprite)
        .Field("canNotRewardFrameSprite", &DayOfReward::canNotRewardFrameSprite)
        .Link("checkImg", &DayOfReward::checkImg)
        .Link("coinRewardObj", &DayOfReward::coinRewardObj)
        .Link("skinRewardObj", &DayOfReward::skinRewardObj)
        .Link("heartRewardObj", &DayOfReward::heartRewardObj)
        .Link("swordRewardObj", &DayOfReward::swordRewardObj)
        .Link("anotherRewardObj", &DayOfReward::anotherRewardObj);
}

void DayOfReward::OnEnable() {
    // The day indexes the tables here and in LoadData, so a card set up with a day outside 0 to 6
    // fails at once with its number.
    if (idDay < 0 || idDay >= DailyRewards::kDays) throw Fault("there is no day {}", idDay);
    // Days count from 0 in the code and from 1 on the card: idDay 0 reads as day 1.
    SetText(dayName, CustomLocalization::Format("DAY {0}", idDay + 1));
    const int amount = GameConfig::DailyReward.at(idDay);
    // With an amount of 0 or less the label keeps the text it has.
    if (amount > 0) SetText(countReward, fmt::format("+ {}", amount));
}

void DayOfReward::ADayShow(int state) {
    SetShown(checkImg, state == Claimed);
    if (frameReward) {
        frameReward->image = state == Claimed     ? rewardedFrameSprite
                             : state == Claimable ? canRewardFrameSprite
                                                  : canNotRewardFrameSprite;
    }
    // Loaded again on each change of state, as the ownership of the item may have changed since
    // the last one.
    LoadData();
}

void DayOfReward::LoadData() {
    const SevenDays::Day& day = SevenDays::kDays.at(idDay);
    const bool isOwned = SevenDays::IsOwned(day);
    switch (day.gift) {
        case Gift::Coins:
            ShowPictures(true, false, false, false);
            SetText(countRewardCoin, Plus(SevenDays::kFirstCoins));
            break;
        case Gift::Skin:
        case Gift::Weapon:
            // An owned item shows the coin picture, otherwise the skin or the sword shows, so
            // exactly one of the four is on. An unowned weapon gives false, false, false, true.
            ShowPictures(isOwned, !isOwned && day.gift == Gift::Skin, false,
                         !isOwned && day.gift == Gift::Weapon);
            // The same figure that DailyRewards pays in place of an owned skin or weapon; the two
            // have to stay equal.
            if (isOwned) SetText(countRewardCoin, Plus(GameConfig::coinDailyIfUnlockSkin));
            break;
        case Gift::Hearts:
            ShowPictures(false, false, true, false);
            SetText(countRewardHeart, Plus(SevenDays::kHearts));
            break;
        case Gift::Finale:
            // With the skin owned, coins and hearts stand as two separate pictures. Without it
            // both are off, and the joint display with the skin takes their place.
            ShowPictures(isOwned, false, isOwned, false);
            SetShown(anotherRewardObj, !isOwned);
            if (isOwned) SetText(countRewardCoin, Plus(SevenDays::kFinaleCoins));
            SetText(countRewardHeart, Plus(SevenDays::kFinaleHearts));
            // The joint display has labels of its own, so the amounts are written to both sets.
            // These two are filled even while that display is hidden.
            SetText(countRewardHeartd7, Plus(SevenDays::kFinaleHearts));
            SetText(countRewardCoind7, Plus(SevenDays::kFinaleCoins));
            break;
    }
}

// Sets all four on every call, so no picture from an earlier call stays visible. The seventh day's
// joint display is not among them; LoadData switches it on the last day alone.
void DayOfReward::ShowPictures(bool coin, bool skin, bool heart, bool sword) {
    SetShown(coinRewardObj, coin);
    SetShown(skinRewardObj, skin);
    SetShown(heartRewardObj, heart);
    SetShown(swordRewardObj, sword);
}

}  // namespace ember
