/*
 * Turns a level number or a scene name into a scene change that runs as a routine behind the mask.
 * Requests end in LoadAsyncScene, which raises isLoading and starts ChangeScene; that closes the
 * mask, loads the scene, clears the pool and opens the mask again.
 */
#include "frame/flow/scene_mgr.h"

#include "engine/scene/scenes.h"
#include "frame/events.h"
#include "frame/flow/transition_fx.h"
#include "frame/pool/pooling_manager.h"
#include "frame/profile/game_tables.h"
#include "home/main_menu_manager.h"
#include "services/api.h"

namespace ember {

void SceneMgr::Describe(Schema<SceneMgr>& schema) {
    schema.Field("nameSceneHome", &SceneMgr::nameSceneHome)
        .Field("nameSceneSLevel", &SceneMgr::nameSceneSLevel)
        .Field("nameSceneStory", &SceneMgr::nameSceneStory);
}

void SceneMgr::LoadSceneLevel(int level) {
    if (level > GameConfig::totalLevel) return VisitHome();
    nameLevel = GetLevelName(level);
    // The scene number comes from the level order, so it may name a scene that does not exist.
    // nameLevel keeps that name even when the way leads home.
    if (!Scenes::Exists(nameLevel)) {
        Log::Warning("There is no scene {}; going home instead.", nameLevel);
        return VisitHome();
    }
    LoadAsyncScene(nameLevel);
}

std::string SceneMgr::GetLevelName(int level) const {
    // With the default prefix, a level that the order gives scene number 7 is played in "Level_7".
    return nameSceneSLevel + std::to_string(GetIndexLevel(level));
}

int SceneMgr::GetIndexLevel(int level) const { return API::Instance()->levelConfig.SceneNumberOf(level); }

void SceneMgr::LoadAsyncScene(const std::string& name) {
    isLoading = true;
    Start(ChangeScene(name));
    Log::Info("LoadScene: {}", name);
}

void SceneMgr::VisitHome() {
    MainMenuManager::isHome = true;
    LoadSceneHome();
}

Routine SceneMgr::ChangeScene(std::string name) {
    TransitionFX::Instance()->StartFade();
    // Must come before the load: clearing afterwards would also drop the listeners that the new
    // scene has added.
    GameTool::EventDispatcher::ClearAllListener();
    API::Instance()->HideBanner();
    co_await RealSeconds(kMaskSeconds);

    const SceneLoad load = Scenes::Load(name);
    while (!load.IsDone()) co_await NextFrame();

    // Of two changes at once, the first to finish has done the rest.
    if (!isLoading) co_return;
    PoolingManager::Instance()->DisableAllObject();
    isLoading = false;
    TransitionFX::Instance()->EndFade();
}

}  // namespace ember
