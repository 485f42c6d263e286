// The popups that may open when the home screen does, in their order.

#include "engine/core/calendar.h"
#include "frame/pages/ui_manager.h"
#include "frame/profile/game_config.h"
#include "home/home_skin_ui.h"
#include "home/main_menu_manager.h"
#include "home/rewards/daily_rewards.h"
#include "home/rewards/reward_day.h"
#include "services/api.h"

namespace ember {
namespace {

using namespace GameConfig;

constexpr int kFirstPointerLevel = 5;
/// The lottery follows the wins of the levels that end in the same digit.
constexpr int kLotteryCycle = 10;
constexpr int kDaysOfDailyReward = 7;

}  // namespace

// The `||` chain stops at the first check that opens something, so at most one popup opens per
// call, and a check further down runs once those before it have declined.
void MainMenuManager::SetElements() {
    if (OpensNewItem() || OpensChestRoom() || OpensWord() || OpensLottery() || OpensDailyReward()) return;
    SetHomeData();
    if (CurrentLevel >= kFirstPointerLevel && !ShowFirstPopup) ShowPointer();
}

bool MainMenuManager::OpensNewItem() {
    // A new skin is due on its own, while a new sword also needs a win.
    if (NewSkinID == 0 && (NewSwordID == 0 || !isWin)) return false;
    const Ref<GameTool::UIManager> pages = GameTool::UIManager::Instance();
    pages->ShowPage("NewSkinPage");
    // If the page did not come up, nothing would call back when it closes, so the chain goes on to
    // the next check.
    if (pages->GetCurrentPage() != "NewSkinPage") return false;
    canShowComboSkin = false;
    return true;
}

bool MainMenuManager::OpensChestRoom() {
    if (AvailableKeys <= 2 || !openChestPopup) return false;
    openChestPopup->SetActive(true);
    return true;
}

bool MainMenuManager::OpensWord() {
    if (!isWordComplete || !wordCompletedPopup) return false;
    // Cleared before the popup opens, so that the next pass does not open it again.
    isWordComplete = false;
    wordCompletedPopup->SetActive(true);
    return true;
}

bool MainMenuManager::OpensLottery() {
    const int level = API::Instance()->homeRemote.levelShowLottery;
    // With a remote level of 3, an unlocked level of 13 and a current level of 13 both leave 3 and
    // match. A remote value of 10 or more matches no level.
    const bool isDue = level == GetlevelUnlock() % kLotteryCycle && level == CurrentLevel % kLotteryCycle &&
                       API::Instance()->skinShopRemote.isUseLevelShop && !isHome && isWin;
    if (!isDue || !lotteryPopup) return false;
    lotteryPopup->SetActive(true);
    canShowComboSkin = false;
    return true;
}

bool MainMenuManager::IsDailyRewardDue() const {
    // Days 1 to 6 wait until the last claim day has passed. Day 0 depends on the level alone, and
    // from day 7 on nothing is due.
    return (kDailyClaimDay.IsBefore(Calendar::Now()) && Day > 0 && Day < kDaysOfDailyReward) ||
           (Day == 0 && CurrentLevel >= firstDailyRewardLevel);
}

bool MainMenuManager::OpensDailyReward() {
    if (!dailyRewardPopup || !IsDailyRewardDue()) return false;
    API::Instance()->HideBanner();
    dailyRewardPopup->SetActive(true);
    if (const Ref<DailyRewards> popup = dailyRewardPopup->Get<DailyRewards>()) popup->OpenByChain();
    return true;
}

void MainMenuManager::ShowPointer() {
    // A pass that finds a pointer already shown just clears the flag, so two pointers do not
    // follow in successive passes. Once both have been shown, a later pass sets `ShowFirstPopup`,
    // and `SetElements` then stops calling this.
    if (isShowTutorial || !CanShowTutorial) {
        isShowTutorial = false;
    } else if (!TutorialClickBtnSpin && CanShowTutorialSpin) {
        isShowTutorial = true;
        HomeSkinUI::Instance()->PlayAnimTutorial(1);
        TutorialClickBtnSpin = true;
    } else if (!TutorialClickBtnGifts && CanShowTutorialGift) {
        isShowTutorial = true;
        HomeSkinUI::Instance()->PlayAnimTutorial(2);
        TutorialClickBtnGifts = true;
    } else if (TutorialClickBtnSpin && TutorialClickBtnGifts) {
        ShowFirstPopup = true;
    }
}

}  // namespace ember
