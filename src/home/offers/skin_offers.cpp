/*
 * Dresses home figures in locked skins, once for an offer and once for mere display.
 * GetSkinAdsHome keeps its skin until that is owned and then draws another, and its button trades
 * an ad for the skin. UnlockSkin draws anew whenever it is enabled and grants nothing. Both filter
 * their lists through LockedOf just before a draw, so a skin gained since the last one is left
 * out.
 */
#include "home/offers/skin_offers.h"

#include "engine/skeleton/skeleton.h"
#include "frame/chance.h"
#include "frame/figures/mix_skin.h"
#include "frame/profile/game_config.h"
#include "home/catalogue/catalogue.h"
#include "home/shop/hero_pair.h"
#include "services/ads/rewarded_offer.h"
#include "services/analytics/analytics_service.h"
#include "services/api.h"

namespace ember {
namespace {

std::vector<int> LockedOf(const std::vector<int>& skins) {
    std::vector<int> locked;
    std::ranges::copy_if(skins, std::back_inserter(locked),
                         [](int id) { return !GameConfig::IsUnlockedSkin(id); });
    return locked;
}

}  // namespace

void GetSkinAdsHome::Describe(Schema<GetSkinAdsHome>& schema) {
    schema.Link("playerFire", &GetSkinAdsHome::playerFire)
        .Link("playerIce", &GetSkinAdsHome::playerIce)
        .Field("indexSkin", &GetSkinAdsHome::indexSkin)
        .Field("skinList", &GetSkinAdsHome::skinList)
        .Link("dailyRewardButton", &GetSkinAdsHome::dailyRewardButton)
        .Operation("GetSkin", &GetSkinAdsHome::GetSkin);
}

void GetSkinAdsHome::OnEnable() { Start(SetSkin()); }

Routine GetSkinAdsHome::SetSkin() {
    // A draw is made only when the current skin is owned. With indexSkin 0 owned and just 14 and
    // 17 of the list locked, one of those two becomes the offer.
    if (GameConfig::IsUnlockedSkin(indexSkin)) {
        const std::vector<int> locked = LockedOf(skinList);
        if (locked.empty()) {
            node->SetActive(false);
            // The remote setting decides here, so the button may also be hidden.
            if (dailyRewardButton)
                dailyRewardButton->SetActive(API::Instance()->homeRemote.showDailyRewardButtonHome);
            co_return;
        }
        indexSkin = Utils::GetRandom(locked);
    }
    const HeroPair heroes{playerFire, playerIce};
    co_await UntilBothExist(heroes);
    heroes.Dress(indexSkin, MixSkinManager::kNoWeapon);
}

void GetSkinAdsHome::GetSkin() {
    // The skin may have been gained elsewhere since it was put on show, and then no ad is asked
    // for.
    if (GameConfig::IsUnlockedSkin(indexSkin)) return node->SetActive(false);
    const int skin = indexSkin;
    OfferReward(RewardID::GetSpecialSkin, {this, [this, skin] {
                                               AnalyticsService::SkinTracking(SkinType::Get, skin);
                                               AnalyticsService::SkinTracking(SkinType::Use, skin);
                                               Catalogue::GrantSkin(skin);
                                               Catalogue::Announce(this);
                                               node->SetActive(false);
                                           }});
}

void UnlockSkin::Describe(Schema<UnlockSkin>& schema) {
    schema.Link("playerFire", &UnlockSkin::playerFire)
        .Link("playerIce", &UnlockSkin::playerIce)
        .Field("fireSkin", &UnlockSkin::fireSkin)
        .Field("iceSkin", &UnlockSkin::iceSkin)
        .Field("listIdSkinBestPrize", &UnlockSkin::listIdSkinBestPrize);
}

void UnlockSkin::OnEnable() {
    CheckListIDSkinBestPrizeAvailable();
    CheckBestPrizeFrame();
}

void UnlockSkin::CheckListIDSkinBestPrizeAvailable() {
    listIdSkinBestPrizeAvailable = LockedOf(listIdSkinBestPrize);
}

void UnlockSkin::CheckBestPrizeFrame() {
    // With the whole list owned, the figures keep the look they have.
    if (listIdSkinBestPrizeAvailable.empty()) return;
    idSkinBestPrize = Utils::GetRandom(listIdSkinBestPrizeAvailable);
    Start(SetSkin(idSkinBestPrize));
}

// The fire figure is dressed as soon as it exists, and the wait for the ice one begins only
// afterwards. With the default prefixes skin 10 becomes Char/B10 and Char/G10.
Routine UnlockSkin::SetSkin(int skinId) {
    co_await UntilExists(playerFire);
    WearAlone(playerFire, fireSkin + std::to_string(skinId));
    co_await UntilExists(playerIce);
    WearAlone(playerIce, iceSkin + std::to_string(skinId));
}

}  // namespace ember
