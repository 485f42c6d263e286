/*
 * Checks the pause page: that it freezes the level, shows and changes the settings, and leaves by
 * resuming, skipping, going home or replaying. Pause opens level 9 and taps the pause button, so
 * saved values, remote settings and the behaviour of ads are set before it. The tests then tap the
 * panel's buttons by method name and compare the page, the time scale and the saved settings.
 */
#include "engine/graphics/sprite.h"
#include "frame/flow/transition_fx.h"
#include "frame/profile/game_config.h"
#include "home/main_menu_manager.h"
#include "levels/flow/game_manager.h"
#include "levels/hud/hud_test.h"

namespace ember {
namespace {

using playtest::CurrentPage;
using playtest::ShowsText;

class PausePage : public HudTest {
protected:
    void Pause() {
        OpenLevel();
        Play("tap pause");
    }

    /// Where each switch's dot stands, from music to blood: + on the right, - on the left, ? between.
    static std::string Dots() {
        std::string dots;
        for (const char* name : {"music", "sound", "vibration", "blood"}) {
            const float x = Named(fmt::format("pause/{}/switch/dot", name))->LocalPosition().x;
            // Compares exactly, so a dot that is still sliding, at 10 for example, shows as ? and
            // fails the test.
            dots += x == 28 ? '+' : x == -28 ? '-' : '?';
        }
        return dots;
    }
};

TEST_F(PausePage, FreezesTheLevelAndShowsEachSwitchAtOnce) {
    Play("pref UseVibrate 0 \n pref ModeBlood 1");
    Pause();
    EXPECT_EQ(CurrentPage(), "PausePage");
    // Vibration was saved as 0, hence the third mark.
    EXPECT_EQ(Dots(), "++--");  // green blood shows as red blood off
    EXPECT_EQ(Named<Sprite>("pause/blood/switch/track")->image, Picture("ui/switch:grey"));
    EXPECT_TRUE(ShowsText("Tip : "));
    driver.Wait(1);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(PausePage, TheBannerBelowLeavesTheControlsCoveredAndThePanelClearOfIt) {
    Play(R"(remote apiInfor_android {"BundleId": "com.kelmox.emberfrost", "IsUseBanner": true}
            remote Using_Banner_Android {"useBanner": true, "inUIBanner": true})");
    Pause();
    driver.Wait(0.5);
    EXPECT_TRUE(playtest::FindTappable("HouseAd.Click"));
    for (const char* control : {"swap", "left", "right", "jump"})
        EXPECT_FALSE(playtest::FindTappable(control));
    EXPECT_GT(Named("pause/panel")->LocalPosition().y, 0);
}

TEST_F(PausePage, ASwitchEndsWhereTheLastClickSentItWhileTheLevelIsFrozen) {
    Pause();
    // The level's time stands still, yet the dot must reach its end within 0.2 s.
    Play("tap PausePanel.MusicButtonClick \n wait 0.2");
    EXPECT_EQ(Dots(), "-+++");
    EXPECT_FALSE(GameConfig::UseMusic);

    // The second tap comes before the first slide has had time to finish, and the dot must still
    // end on the right, in step with the setting.
    Play("tap PausePanel.SoundFXButtonClick \n tap PausePanel.SoundFXButtonClick \n wait 0.2");
    EXPECT_EQ(Dots(), "-+++");
    EXPECT_TRUE(GameConfig::UseSoundFX);

    Play("tap PausePanel.ModeBloodButtonClick \n wait 0.2");
    // This switch runs the other way: its dot goes left as ModeBlood becomes true.
    EXPECT_EQ(Dots(), "-++-");
    EXPECT_TRUE(GameConfig::ModeBlood);
}

TEST_F(PausePage, ResumingOrTheBackKeyReturnsToTheGame) {
    for (const char* leave : {"tap PausePanel.ResumeBtnClick", "back"}) {
        Pause();
        Play(fmt::format("{} \n wait 0.5", leave));
        EXPECT_EQ(CurrentPage(), "GamePage") << leave;
        EXPECT_EQ(Time::Scale(), 1) << leave;
        // Closes the game, so that the second way out starts from a newly opened level.
        Play("quit");
    }
}

TEST_F(PausePage, SkippingForAnAdGoesOnAfterTheHighestLevelCompleted) {
    Play("pref LevelUnlock 12");
    Pause();
    MainMenuManager::isChooseLevelSelected = true;
    Play("tap PausePanel.SkipLevelAdsBtnClick \n until text \"Skip Level\"");
    // Level 9 was being played but 12 is the highest completed, so the next is 12 + 1 = 13, not
    // 10. The unlocked level itself stays at 12, and the event sent names level 9.
    EXPECT_EQ(GameConfig::CurrentLevel, 13);
    EXPECT_EQ(GameConfig::GetlevelUnlock(), 12);
    EXPECT_FALSE(*MainMenuManager::isChooseLevelSelected);
    EXPECT_EQ(TimesSent("Lv_Com9"), 1);
}

TEST_F(PausePage, AnAdThatIsNotWatchedSkipsNothing) {
    Play("ads close");
    Pause();
    Play("tap PausePanel.SkipLevelAdsBtnClick \n wait 5");
    EXPECT_EQ(CurrentPage(), "PausePage");
    EXPECT_EQ(GameConfig::CurrentLevel, 9);
}

TEST_F(PausePage, HomeIsAVisitByChoice) {
    // Set to true first, so that the check at the end shows that going home clears it.
    GameManager::restartedLevel = true;
    Pause();
    Play("tap PausePanel.HomeBtnClick \n until scene Home");
    EXPECT_TRUE(*MainMenuManager::isHome);
    EXPECT_FALSE(*GameManager::restartedLevel);
}

TEST_F(PausePage, ReplayStartsTheLevelAgainAndKeepsItsWeapon) {
    Pause();
    const Ref<GamePlayCanvasController> before = hud;
    Play("tap PausePanel.Replay");
    // before turns empty when the old level's HUD is destroyed. Waiting for that as well as for
    // the fade makes sure that the checks below meet the new level, not the one being left.
    ASSERT_TRUE(driver.WaitUntil([&] { return !before && *TransitionFX::fadeDone; }));
    EXPECT_EQ(GameConfig::CurrentLevel, 9);
    EXPECT_TRUE(*GameManager::restartedLevel);
    EXPECT_EQ(CurrentPage(), "GamePage");
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace ember
