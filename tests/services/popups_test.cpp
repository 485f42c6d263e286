/*
 * Builds small scenes with the reminder, the rating page and the update popup, and drives them by
 * clock, taps and the hub's version record. Scenes are YAML texts, and a step or wait after
 * building lets their components start.
 */
#include "frame/pages/ui_manager.h"
#include "services/services_test.h"

namespace ember {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using PopupsTest = ServicesTest;

TEST_F(PopupsTest, OneReminderCountsFromTheLatestStartAndRepeatsDaily) {
    StartHub();
    Calendar::Set(Calendar::Now() + 5h);
    Build("again: {MobileNotificationManager: {}}");
    driver.Step();
    const DateTime due = Calendar::Now() + 12h;
    EXPECT_THAT(Notifications::Scheduled(), ElementsAre(Field(&Notification::due, due)));

    Log::SetEnabled(true);
    // The reminder repeats at due + 24h, which is past by now, so the next one is due + 48h.
    Calendar::Set(due + 30h);
    driver.Step();
    EXPECT_GT(TimesLogged("Body: Play Game Now"), 0);
    EXPECT_THAT(Notifications::Scheduled(), ElementsAre(Field(&Notification::due, due + 48h)));
}

TEST_F(PopupsTest, AStarLightsThoseBeforeItAndLeavesThePage) {
    Build(R"(
sound: {use: AudioManager}
canvas:
  Canvas: {}
  UIManager: {pages: [{name: Home, default_page: true}, {name: Rate, panels: [rate]}]}
  children: {rate: {use: RatePopup, active: false}})");
    driver.Step();
    const auto pages = GameTool::UIManager::Instance();
    pages->ShowPage("Rate");
    driver.Wait(0.5);
    EXPECT_FALSE(Named("star0/lit")->IsActive());
    // Stars count from 0: tapping star2 lights 0 to 2, not 3.
    player.Tap("star2");
    EXPECT_TRUE(Named("star0/lit")->IsActive() && Named("star2/lit")->IsActive());
    EXPECT_FALSE(Named("star3/lit")->IsActive());
    EXPECT_EQ(pages->GetCurrentPage(), "Home");
}

TEST_F(PopupsTest, TheUpdatePopupOpensOnlyForANewerVersion) {
    const std::string scene = "canvas: {Canvas: {}, children: {check: {use: UpdatePopup}}}";
    StartHub();
    Build(scene);
    EXPECT_FALSE(World::FindNamed("popUpdate"));

    // One above the version that opened no popup, so the scene built anew must now show it.
    ++hub->ApiInfor.versionCode;
    Build(scene);
    driver.Wait(0.5);
    player.Tap("checkVersionGame.updateVerSion");
    EXPECT_THAT(Browser::Requested(), ElementsAre(EndsWith("?id=com.kelmox.emberfrost")));
}

}  // namespace
}  // namespace ember
