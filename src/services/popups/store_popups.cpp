/*
 * Handles the buttons of the rating page, the update popup and the link to another game. The
 * rating page starts with its stars dark, and a click lights them and goes back a page. The update
 * check happens once, on creation, and compares the component's own version number with the one
 * that API holds at that moment.
 */
#include "services/popups/store_popups.h"

#include "frame/pages/ui_manager.h"
#include "services/api.h"
#include "services/hub/market.h"

namespace ember {

void starControl::Describe(Schema<starControl>& schema) {
    schema.Link("starObj", &starControl::starObj)
        .Link("hand", &starControl::hand)
        .Operation("clickStar", &starControl::clickStar)
        .Operation("ClosePopUp", &starControl::ClosePopUp);
}

void starControl::clickStar(int index) {
    LightUpTo(index);
    ClosePopUp();
}

// Also an operation of its own, so the page can be left without a star being clicked.
void starControl::ClosePopUp() {
    hand->SetActive(false);
    GameTool::UIManager::Instance()->ShowPreviousPage();
}

// Counts from 0: index 2 lights stars 0, 1 and 2 and darkens the rest, and -1 darkens them all,
// which is how OnStart uses it.
void starControl::LightUpTo(int index) {
    for (int i = 0; i < std::ssize(starObj); ++i) starObj[i]->SetActive(i <= index);
}

void RatePanel::Describe(Schema<RatePanel>& schema) {
    schema.Link("starButtons", &RatePanel::starButtons)
        .Link("rateBtn", &RatePanel::rateBtn)
        .Link("noRateBtn", &RatePanel::noRateBtn)
        .Link("hand", &RatePanel::hand);
}

void checkVersionGame::Describe(Schema<checkVersionGame>& schema) {
    schema.Field("version", &checkVersionGame::version)
        .Link("popUpdate", &checkVersionGame::popUpdate)
        .Operation("updateVerSion", &checkVersionGame::updateVerSion);
}

void checkVersionGame::OnCreate() {
    // An equal version does not open the popup: 12 against 12 stays quiet, 12 against 13 opens it.
    if (version < API::Instance()->ApiInfor.versionCode) popUpdate->SetActive(true);
}

void checkVersionGame::updateVerSion() { Market::Open(Market::kAppPage, std::string(API::kAppId)); }

void UpdateGames::Describe(Schema<UpdateGames>& schema) {
    schema.Field("androidPackage", &UpdateGames::androidPackage)
        .Operation("OnPressMoreGameButton", &UpdateGames::OnPressMoreGameButton);
}

void UpdateGames::OnPressMoreGameButton() { Browser::Open("market://details?id=" + androidPackage); }

}  // namespace ember
