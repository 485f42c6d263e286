#include "home/main_menu_manager.h"

#include "engine/input/input.h"
#include "frame/flow/scene_mgr.h"
#include "frame/pages/toast.h"
#include "frame/profile/game_config.h"

namespace ember {

void MainMenuManager::Describe(Schema<MainMenuManager>& schema) {
    schema.Operation("PlayGame", &MainMenuManager::PlayGame);
}

void MainMenuManager::PlayGame() {
    isWin = false;
    isHome = false;
    if (GameConfig::CurrentLevel > GameConfig::totalLevel) {
        ToastMgr::Instance()->Show("Comming Soon");
        return;
    }
    Input::SetRouting(false);
    SceneMgr::Instance()->LoadSceneLevel(GameConfig::CurrentLevel);
}

}  // namespace ember
