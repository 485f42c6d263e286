/*
 * Runs the popup that hands out a skin, hearts and magnet seconds for ads. Opening it clears the
 * taken flags if a later day has come, then picks the skin, sets the buttons and starts a
 * countdown loop that repeats these steps near midnight. The saved flags are the shared state: the
 * ad callbacks set them, while SetData and UpdateButton read them, so the reset has to run before
 * either. A callback changes the profile first and then tells the other screens through an event
 * or the catalogue.
 */
#include "home/rewards/daily_booster.h"

#include "engine/core/calendar.h"
#include "engine/graphics/label.h"
#include "engine/skeleton/skeleton.h"
#include "frame/events.h"
#include "home/catalogue/catalogue.h"
#include "home/rewards/reward_day.h"
#include "home/rewards/reward_figures.h"
#include "home/shown.h"
#include "services/ads/rewarded_offer.h"
#include "services/analytics/analytics_service.h"

namespace ember {
namespace {

using namespace GameConfig;

// The list order is the order of offering. 0 is returned when all are owned, so it cannot serve as
// a skin id in these lists.
int FirstLocked(const auto& skins) {
    for (const int skin : skins) {
        if (!IsUnlockedSkin(skin)) return skin;
    }
    return 0;
}

}  // namespace

void DailyBooster::Describe(Schema<DailyBooster>& schema) {
    schema.Link("playerFire", &DailyBooster::playerFire)
        .Link("playerIce", &DailyBooster::playerIce)
        .Link("skinContent", &DailyBooster::skinContent)
        .Link("buttonGetSkin", &DailyBooster::buttonGetSkin)
        .Link("buttonGetHeart", &DailyBooster::buttonGetHeart)
        .Link("buttonGetMagnet", &DailyBooster::buttonGetMagnet)
        .Link("buttonCollectedSkin", &DailyBooster::buttonCollectedSkin)
        .Link("buttonCollectedHeart", &DailyBooster::buttonCollectedHeart)
        .Link("buttonCollectedMagnet", &DailyBooster::buttonCollectedMagnet)
        .Link("resfreshText", &DailyBooster::resfreshText)
        .Operation("GetSkinAds", &DailyBooster::GetSkinAds)
        .Operation("GetHeartAds", &DailyBooster::GetHeartAds)
        .Operation("GetMagnetAds", &DailyBooster::GetMagnetAds);
}

void DailyBooster::OnEnable() {
    const DateTime now = Calendar::Now();
    // Subtracting the date leaves the time since midnight, split up for the three log lines alone.
    const std::chrono::hh_mm_ss clock(now - DateTime(DateOf(now)));
    Log::Info("{}", clock.hours().count());
    Log::Info("{}", clock.minutes().count());
    Log::Info("{}", clock.seconds().count());
    timeRemaining = SecondsToMidnight(now);
    ResetIfNewDay();
    SetData();
    UpdateButton();
    Start("TimeCountDownSpin", TimeCountDownSpin());
}

void DailyBooster::ResetIfNewDay() {
    const DateTime now = Calendar::Now();
    // On the day last marked this returns early, so the taken flags hold until a later date. The
    // mark below makes further calls on the same day do nothing.
    if (!kBoosterDay.IsBefore(now)) return;
    // The flags are constexpr, so the assignment writes to the stored value and not to the object;
    // the copies in this list serve as well as the originals.
    for (const Saved<bool>& taken : {HasGetSkinToday, HasGetHeartToday, HasGetMagnetToday}) taken = false;
    kBoosterDay.Mark(now);
}

int DailyBooster::GetSkinIndex() {
    const int premium = FirstLocked(skinPremiumDefaults);
    return premium != 0 ? premium : FirstLocked(skinCoinDefaults);
}

void DailyBooster::SetData() {
    // Once the gift is taken its skin is owned, and GetSkinIndex would pass over it to the next
    // one. The saved id keeps the given skin on display for the rest of the day.
    skinIndex = HasGetSkinToday ? SavedSkin.Get() : GetSkinIndex();
    SetShown(skinContent, skinIndex != 0);
    if (skinIndex != 0) Start("SetSkinIE", DressPair(playerFire, playerIce, {skinIndex, SelectedWeapon}));
}

void DailyBooster::UpdateButton() {
    for (auto [taken, get, collected] :
         {std::tuple{HasGetSkinToday, buttonGetSkin, buttonCollectedSkin},
          std::tuple{HasGetHeartToday, buttonGetHeart, buttonCollectedHeart},
          std::tuple{HasGetMagnetToday, buttonGetMagnet, buttonCollectedMagnet}}) {
        SetShown(get, !taken);
        SetShown(collected, taken);
    }
}

void DailyBooster::SetTime() {
    if (resfreshText) resfreshText->text = FormatCountdown(timeRemaining);
}

Routine DailyBooster::TimeCountDownSpin() {
    for (;;) {
        SetTime();
        timeRemaining -= 1;
        // With 2 on display the count drops to 1 and the clock is read again. Before midnight that
        // loads the last seconds once more and the check repeats; after midnight the flags are
        // cleared and the count restarts from about a day.
        if (timeRemaining <= 1) {
            ResetIfNewDay();
            // Read from the clock again, so that a countdown that ran ahead of it never shows less than
            // nothing.
            timeRemaining = SecondsToMidnight(Calendar::Now());
            // Comes after the reset, which may have freed the skin gift, so that another skin is
            // then picked.
            SetData();
            UpdateButton();
        }
        co_await GameSeconds(1);
    }
}

void DailyBooster::GetSkinAds() {
    if (skinIndex == 0 || HasGetSkinToday) return;
    OfferReward(RewardID::GetSkinBooster, {this, [this] {
                                               // Set before UpdateButton, which reads the flag to
                                               // swap the get button for the collected one.
                                               HasGetSkinToday = true;
                                               AnalyticsService::SkinTracking(SkinType::Get, skinIndex);
                                               AnalyticsService::SkinTracking(SkinType::Use, skinIndex);
                                               // Goes together with the flag: SetData reads this id
                                               // whenever the flag is set.
                                               SavedSkin = skinIndex;
                                               Catalogue::GrantSkin(skinIndex);
                                               UpdateButton();
                                               Catalogue::Announce(this);
                                           }});
}

void DailyBooster::GetHeartAds() {
    if (HasGetHeartToday) return;
    OfferReward(RewardID::GetHeartBooster, {this, [this] {
                                                HasGetHeartToday = true;
                                                UpdateButton();
                                                Heart += kHearts;
                                                // Posted after the addition, so that listeners read
                                                // the new total.
                                                PostEvent(this, EventID::UpdateCoin);
                                            }});
}

void DailyBooster::GetMagnetAds() {
    if (HasGetMagnetToday) return;
    OfferReward(RewardID::GetMagnetBooster, {this, [this] {
                                                 HasGetMagnetToday = true;
                                                 MagnetTime += kMagnetSeconds;
                                                 UpdateButton();
                                                 PostEvent(this, EventID::UpdateCoin);
                                             }});
}

}  // namespace ember
