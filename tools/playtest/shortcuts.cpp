/*
 * Launches the game and takes it to a chosen scene or level in place of where the splash would
 * lead. Both launches sit out the splash, set the state that the target depends on, ask the scene
 * manager to load, and then wait for the fade to finish. Waiting for a level launches nothing and
 * only watches the game.
 */
#include "playtest/shortcuts.h"

#include "frame/flow/scene_mgr.h"
#include "frame/flow/start_up.h"
#include "frame/flow/transition_fx.h"
#include "frame/profile/game_config.h"
#include "home/main_menu_manager.h"

namespace ember::playtest {
namespace {

/// The services get as long to start as they do for a player, but the splash leads nowhere.
SceneMgr& SitOutSplash(Driver& driver) {
    driver.Launch();
    splControl::LoadedGame = 2;
    // The splash's node may not be in the world right after the launch, and the next line needs
    // it.
    if (!driver.WaitUntil([] { return static_cast<bool>(World::Find<splControl>()); }))
        throw StepFailure("the start gate does not open");
    // Stopped before the wait, so that its routines cannot move the game on during that time.
    World::Find<splControl>()->StopRoutines();
    driver.Wait(splControl::kSeconds);
    return *SceneMgr::Instance();
}

void AwaitArrival(Driver& driver, const std::string& scene) {
    // The name is compared only once the fade is done, so arriving in a wrong scene fails without
    // further waiting.
    if (!driver.WaitUntil([] { return *TransitionFX::fadeDone; }) || Scenes::ActiveName() != scene)
        throw StepFailure(fmt::format("the game does not reach the scene '{}'", scene));
}

// Tests both at once for use in a poll: a finished fade in some other scene just means waiting on.
bool IsShowing(const std::string& scene) { return Scenes::ActiveName() == scene && *TransitionFX::fadeDone; }

}  // namespace

void LaunchIntoScene(Driver& driver, const std::string& name) {
    if (!Scenes::Exists(name)) throw StepFailure("there is no such scene");
    SceneMgr& loader = SitOutSplash(driver);
    MainMenuManager::isHome = name == loader.nameSceneHome;
    loader.LoadSceneWithName(name);
    AwaitArrival(driver, name);
}

void LaunchIntoLevel(Driver& driver, int level) {
    SceneMgr& loader = SitOutSplash(driver);
    // Set before the load, so that the level finds its number in place as it starts.
    GameConfig::CurrentLevel = level;
    loader.LoadSceneLevel(level);
    AwaitArrival(driver, loader.GetLevelName(level));
}

void AwaitLevel(Driver& driver, int level) {
    const std::string scene = SceneMgr::Instance()->GetLevelName(level);
    if (!driver.WaitUntil([&] { return IsShowing(scene); }))
        throw StepFailure(fmt::format("the game does not bring on the scene '{}'", scene));
}

}  // namespace ember::playtest
