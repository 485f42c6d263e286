// The dots of the skin shop's button and of the wheel's.

#include "engine/core/calendar.h"
#include "frame/profile/game_config.h"
#include "home/catalogue/catalogue.h"
#include "home/home_skin_ui.h"
#include "home/shown.h"

namespace ember {
namespace {

constexpr float kSecondsPerHour = 3600;

}  // namespace

void HomeSkinUI::CheckSkinShopNotif() {
    bool isShown = Catalogue::HasRescueSkinWithin(GameConfig::GetlevelUnlock());
    if (!isShown) {
        // The price is looked at only when no rescue skin is due. Without a next price, or with no
        // coin skin left to win, gold alone does not bring up the dot.
        const std::optional<int> price = Catalogue::NextDrawPrice();
        isShown =
            price && !Catalogue::LockedCoinSkins().empty() && GameConfig::Gold >= static_cast<float>(*price);
        skinShopTabIndex = isShown ? static_cast<int>(SkinShopType::Coin) : -1;
    }
    SetShown(skinShopNotif, isShown);
}

void HomeSkinUI::StartCheckNotif() {
    CheckSpinNotif();
    Stop("CountDown");
    Start("CountDown", CountDown());
}

void HomeSkinUI::CheckSpinNotif() {
    const std::string lastSpin = GameConfig::TimeSpin;
    const std::optional<DateTime> spunAt = ParseDateTime(lastSpin);
    if (lastSpin.empty() || !spunAt) {
        timeRemaining = 0;
    } else {
        const auto elapsed = std::chrono::duration<float>(Calendar::Now() - *spunAt).count();
        // With a reset of 8 hours and a spin 2 hours ago, 28800 - 7200 leaves 21600 seconds.
        timeRemaining = GameConfig::TimeResetSpin * kSecondsPerHour - elapsed;
    }
    SetShown(spinNotif, timeRemaining <= 1);
}

Routine HomeSkinUI::CountDown() {
    // From 3.5 this steps through 2.5, 1.5 and 0.5, waiting three times. The check then reads the
    // clock afresh and finds about 0.5 s left, which its limit of 1 accepts.
    for (timeRemaining -= 1; timeRemaining > 0; timeRemaining -= 1) co_await GameSeconds(1);
    CheckSpinNotif();
}

}  // namespace ember
