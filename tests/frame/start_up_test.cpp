/*
 * Launches the game and follows it from the gate through the splash to the story, a level or the
 * home screen. Tests first set progress, settings, remote values or the behaviour of ads, then let
 * a script launch and wait. Several launch more than once on the same data folder, because what an
 * earlier launch saved decides where the next one leads.
 */
#include "frame/flow/start_up.h"

#include <fstream>

#include "engine/audio/audio.h"
#include "frame/profile/game_config.h"
#include "home/main_menu_manager.h"
#include "playtest/screen.h"
#include "services/api.h"
#include "support/flow_test.h"
#include "support/http_server.h"

namespace ember {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class StartUp : public FlowTest {
protected:
    /// The start-up's events in the analytics file, over all launches.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        std::ifstream file(driver.DataFolder() / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            for (const char* name : {"StartSPL", "StartSPL_Only", "EndSPL", "EndSPL_Only", "story_start",
                                     "story_skip", "story_end"}) {
                // The quotes belong to the search: without them StartSPL would also be found in a
                // line that holds StartSPL_Only.
                if (line.find(fmt::format("\"{}\"", name)) != line.npos) events.push_back(name);
            }
        }
        return events;
    }

    void RestartWithSettings(const std::string& json) {
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the restart.
        std::ofstream(driver.DataFolder() / "settings.json") << json;
        driver.Restart();
    }

    // Sets up a player who has seen the story: 2 is what LoadedGame holds after the later launches
    // in the first test. The next level to play is the one after the given level.
    void ReturnAfterWinning(int level) {
        splControl::LoadedGame = 2;
        GameConfig::SetLevelUnLock(level);
    }
};

TEST_F(StartUp, TheFirstLaunchTellsTheStoryAndLaterOnesResume) {
    // The splash lasts between 3.4 and 3.7 s, and its music is not heard on the first launch.
    Play("launch \n expect scene Gate \n until scene spl \n wait 3.4 \n expect scene spl");
    EXPECT_THAT(Audio::Played(), Not(Contains("BG")));
    EXPECT_TRUE(GameConfig::IsUnlockedSkin(0) && GameConfig::IsUnlockedWeapon(0));
    Play("wait 0.3 \n expect scene Story \n until scene Level_1 \n expect pref LoadedGame 1");
    EXPECT_THAT(Events(), ElementsAre("StartSPL", "StartSPL_Only", "story_start", "story_end"));

    // Four levels won means that level 5 comes next.
    GameConfig::SetLevelUnLock(4);
    for (int launch = 2; launch <= 3; ++launch) {
        Play("quit \n launch \n wait 3.7 \n expect scene Level_5 \n expect pref CurrentLevel 5");
        EXPECT_THAT(Audio::Played(), Contains("BG"));
    }
    const std::vector<std::string> events = Events();
    // Skips the four events of the first launch. The second launch logs EndSPL_Only besides EndSPL
    // and the third does not, so each event ending in _Only is logged once per profile.
    EXPECT_THAT(std::vector(events.begin() + 4, events.end()),
                ElementsAre("StartSPL", "EndSPL_Only", "EndSPL", "StartSPL", "EndSPL"));
    Play("expect pref LoadedGame 2");
}

TEST_F(StartUp, TheStoryCanBeSkippedOnceAfterFiveSeconds) {
    Play("launch \n until scene Story \n wait 4.9");
    EXPECT_FALSE(playtest::FindTappable("btnSkip"));
    // So late that the story ends while the mask closes.
    Play(
        "wait 0.6 \n expect button btnSkip \n wait 9.6 \n tap btnSkip \n tap btnSkip \n until scene Level_1");
    // Two taps give a single story_skip, and the story's own end is still logged after it.
    EXPECT_THAT(Events(), ElementsAre("StartSPL", "StartSPL_Only", "story_start", "story_skip", "story_end"));
    EXPECT_THAT(Audio::Played(), Contains("button"));
}

TEST_F(StartUp, WhoHasWonEveryLevelGoesHome) {
    // With 100 won the current level becomes 101, which has no scene to play, so home is next.
    ReturnAfterWinning(100);
    Play("launch \n until scene Home \n expect pref CurrentLevel 101");
    EXPECT_TRUE(*MainMenuManager::isHome);
}

TEST_F(StartUp, AnInterstitialComesFirstOnlyAtItsLevelAndNeverKeepsThePlayerOut) {
    Play(
        R"(remote apiInfor_android {"BundleId": "com.kelmox.emberfrost", "IsUseInterstitial": true, "InterstitialInterval": 0}
            remote game_remote {"LevelShowInter": 4})");
    // No level is won yet, so no ad is due: even with ads that stay open, the game is in Level_1
    // after 4 s.
    splControl::LoadedGame = 2;
    Play("ads leave \n launch \n wait 4 \n expect scene Level_1");

    ReturnAfterWinning(4);
    // Four wins match LevelShowInter. The open ad holds the splash for as long as it lasts, 10 s
    // here, and the level follows once it is watched.
    Play("quit \n launch \n wait 10 \n expect scene spl \n ads watch \n until scene Level_5");
    // An ad that fails, or that does not exist, must lead on to the level too.
    Play("quit \n ads fail \n launch \n until scene Level_5");
    Play("quit \n ads none \n launch \n until scene Level_5");
}

TEST_F(StartUp, TheGateStaysShutWhereTheGameIsNotOffered) {
    // Either setting is enough by itself to keep the gate shut. No API hub may have been made by
    // then.
    for (const char* settings : {R"({"language": "zh_TW"})", R"({"region": "CN"})"}) {
        RestartWithSettings(settings);
        Play("launch \n wait 5 \n expect scene Gate");
        EXPECT_FALSE(API::Existing());
    }
}

TEST_F(StartUp, TheGateWaitsForTheLocationButOpensWhateverItIs) {
    HttpServer server;
    // The answer names a country, once with success and once with an error, and the gate must open
    // both times.
    for (const int status : {200, 500}) {
        const std::string url = server.Serve("/where", {.status = status, .body = R"({"country": "cn"})"});
        RestartWithSettings(fmt::format(R"({{"IPSite": "{}"}})", url));
        driver.Launch();
        while (Scenes::ActiveName() == "Gate") driver.Step();
    }
    // One request for each launch shows that the location was really asked for.
    EXPECT_THAT(server.Requests(), ElementsAre("/where", "/where"));
}

TEST_F(StartUp, TroubleWithSavingIsToldOnce) {
    driver.Quit();
    // Taken between quitting and restarting, so the game comes back to a folder that is already
    // held.
    const FolderLock otherCopy(driver.DataFolder());
    driver.Restart();
    Play(
        "launch \n until text \"nothing is saved here\" \n until scene Story \n wait 1 \n tap yesObj \n "
        "wait 1");
    EXPECT_FALSE(playtest::ShowsText("nothing is saved here"));
}

TEST_F(StartUp, TheShortcutsOfScriptsLeaveProgressAlone) {
    Play("level 5 \n wait 5 \n expect scene Level_5 \n expect pref CurrentLevel 5");
    // The shortcut moves the current level to 5 but wins nothing.
    EXPECT_EQ(GameConfig::GetlevelUnlock(), 0);
    Play("quit \n scene Home \n expect scene Home");
    EXPECT_TRUE(*MainMenuManager::isHome);
    // Unknown scenes and levels above 100 must stop the script instead of leading elsewhere.
    EXPECT_THROW(Play("quit \n scene Nowhere"), playtest::StepFailure);
    EXPECT_THROW(Play("level 101"), playtest::StepFailure);
}

}  // namespace
}  // namespace ember
