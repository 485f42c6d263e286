// What the buttons of the home screen do, besides starting the current level.

#include <cmath>

#include "engine/graphics/label.h"
#include "engine/input/input.h"
#include "frame/flow/scene_mgr.h"
#include "frame/pages/toast.h"
#include "frame/pages/ui_manager.h"
#include "frame/profile/game_config.h"
#include "home/fly_in/add_item_effect_manager.h"
#include "home/main_menu_manager.h"
#include "home/more_modes.h"
#include "home/shown.h"
#include "platform/browser.h"
#include "services/ads/rewarded_offer.h"
#include "services/analytics/analytics_service.h"
#include "services/api.h"

namespace ember {
namespace {

using namespace GameConfig;

constexpr Saved<bool> ArenaPlayed{"ArenaPlayed"};
/// The skins that the home skin offer goes through, in order.
constexpr std::array kOfferedSkins{0, 14, 17, 3, 13, 16, 24, 6, 7, 8, 10, 11, 15, 23, 22, 19};
// How many icons fly, whatever the sum they stand for.
constexpr int kFlyingCoins = 10;

void FlyIn(ItemType type, int icons, int value) {
    AddItemEffectManager::Instance()->ShowItemsUI(type, icons, value);
}

}  // namespace

void MainMenuManager::PlayGame() {
    // The next home screen picks its layout by these flags; left set, they would make it show an
    // earlier win or visit.
    isWin = false;
    isHome = false;
    // With 100 levels in all, 101 lands here: the level list is offered in place of the tap
    // button, and nothing is loaded.
    if (CurrentLevel > totalLevel) {
        ToastMgr::Instance()->Show("Comming Soon");
        SetShown(selectLevelBtn, true);
        SetShown(tapToPlayButton, false);
        return;
    }
    // Comes after the early return, because there the home screen stays in use and must still take
    // taps.
    Input::SetRouting(false);
    SceneMgr::Instance()->LoadSceneLevel(CurrentLevel);
}

void MainMenuManager::GetCoinsAds() {
    OfferReward(RewardID::CoinInHome,
                {this, [] {
                     // The sum is read when the reward is granted, not when the button is pressed,
                     // and loses its fraction.
                     FlyIn(ItemType::Coin, kFlyingCoins,
                           static_cast<int>(API::Instance()->gameRemote.RequestCoinCount));
                 }});
}

void MainMenuManager::GetHeartAds() {
    // One icon for each heart, so the same number serves as count and value.
    OfferReward(RewardID::LiveInHome, {this, [] { FlyIn(ItemType::Heart, HeartAdReward, HeartAdReward); }});
}

void MainMenuManager::GetMagnetAds() {
    OfferReward(
        RewardID::MagnetInHome,
        {this, [] { FlyIn(ItemType::Magnet, 1, static_cast<int>(API::Instance()->gameRemote.MagnetTime)); }});
}

void MainMenuManager::SkipLevelAds() {
    OfferReward(RewardID::SkipInHome, {this, [this] {
                                           // The order matters: the event and the unlocking mean
                                           // the skipped level, and only then does the count move
                                           // on. Skipping 7 logs Lv_Com7, unlocks 7 and starts 8.
                                           AnalyticsService::LogEvent(fmt::format("Lv_Com{}", CurrentLevel));
                                           SetLevelUnLock(CurrentLevel);
                                           CurrentLevel += 1;
                                           PlayGame();
                                       }});
}

void MainMenuManager::DoubleRewardAds() {
    OfferReward(RewardID::X2Bonus, {this, [this] {
                                        ShowPlayButton();
                                        // ShowBonusOffer has set this delay going; if it still
                                        // ran, it would bring the tap button back beside the play
                                        // button.
                                        Stop("ActiveTapToPlay");
                                        SetShown(tapToPlayButton, false);
                                        SetShown(doubleReward, false);
                                        // Uses the factor that ShowBonusOffer settled, so the sum
                                        // matches the text on the offer: 300 coins give 600, or
                                        // 1500 with the higher factor. The plain win is credited
                                        // apart from this, by CreditWinGold.
                                        FlyIn(ItemType::Coin, kFlyingCoins,
                                              collectedWinGold * (isMultipleAds ? 5 : 2));
                                    }});
}

void MainMenuManager::ChooseMoreModeButtonClick() {
    ArenaPlayed = true;
    SetShown(chooseMoreModePopup, true);
}

void MainMenuManager::PlayModeButtonClick(std::string_view sceneName) {
    LoadModeScene(std::string(sceneName));
}

void MainMenuManager::PlayArenaVer2Mode() {
    // The flag stays as it was when the scene is not loaded, since the player is then still at
    // home.
    if (LoadModeScene("Arena")) isHome = false;
}

void MainMenuManager::OpenURL(std::string_view url) { Browser::Open(std::string(url)); }

void MainMenuManager::CheckDaily() { OpensDailyReward(); }

void MainMenuManager::CheckSpecialSkin() {
    const int level = CurrentLevel;
    // Needs a count of at least 3 and a skin still locked among those that CheckSkinAvailable goes
    // through. Levels such as 6, 12 and 18, and 4, 14 and 24, are passed over without losing the
    // count.
    if (winCombo <= 2 || !CheckSkinAvailable() || level % 6 == 0 || level % 10 == 4) return;
    winCombo = 0;
    GameTool::UIManager::Instance()->ShowPage("ShowSkinPanel");
}

void MainMenuManager::ShowButtons() {
    const bool isSkinLocked =
        std::ranges::any_of(kOfferedSkins, [](int skin) { return !IsUnlockedSkin(skin); });
    SetShown(adsSpecialSkinButton, isSkinLocked);
    // The two buttons are never shown together: the daily one can come only when no offered skin
    // is locked.
    SetShown(dailyRewardButton, !isSkinLocked && API::Instance()->homeRemote.showDailyRewardButtonHome);
}

void MainMenuManager::DisplayMagnetTime(float seconds) {
    if (timeMagnetText)
        timeMagnetText->text =
            fmt::format("{:02.0f}:{:02.0f}", std::floor(seconds / 60), std::floor(std::fmod(seconds, 60)));
}

}  // namespace ember
