#pragma once

#include <fmt/format.h>

#include <sstream>

#include "frame/flow/scene_mgr.h"
#include "frame/flow/transition_fx.h"
#include "frame/profile/game_config.h"
#include "modes/arena/arena_level.h"
#include "modes/arena/arena_screens.h"
#include "playtest/player.h"
#include "playtest/script.h"
#include "support/game_test.h"
#include "support/scene_tools.h"

namespace ember {

/// The arena scene, played by drags and taps.
class ArenaTest : public GameTest {
protected:
    explicit ArenaTest(const playtest::DriverOptions& options = {}) : GameTest(options) {}

    void Play(const std::string& script) { playtest::ScriptRunner(driver, player, printed).Run(script); }

    /// Opens the arena on the level of that index, with its lesson already seen.
    void Open(int index) {
        if (!isOpen) {
            isOpen = true;
            Play(fmt::format(
                "pref ArenaTutorialLevel1 1 \n pref ArenaIndexLevel {} \n scene Arena \n wait 0.5", index));
            return;
        }
        GameConfig::ArenaIndexLevel = index;
        SceneMgr::Instance()->LoadSceneWithName("Arena");
        ASSERT_TRUE(
            driver.WaitUntil([] { return !SceneMgr::Instance()->isLoading && *TransitionFX::fadeDone; }));
        driver.Wait(0.5);
    }

    static Ref<ArenaLevelController> Level() { return ArenaLevelController::Instance(); }
    static bool IsOver() { return Level()->isWin || Level()->isLose; }
    static std::string RoomName(int tower, int room) { return fmt::format("room{}_{}", tower, room); }

    /// Drops the heroes into that room and lets its fight or item play out.
    void DragTo(const std::string& room) {
        player.Drag(Level()->roomCurrentCharacter->node->name, room);
        ASSERT_TRUE(driver.WaitUntil([] { return DragObject::Instance()->isCanCheck || IsOver(); }));
    }

    /// The rooms of a level in the order of their hint numbers.
    static std::vector<std::string> HintOrder(int index) {
        std::vector<std::pair<int, std::string>> numbered;
        for (const TowerInfo& tower :
             Level()->Levels().listArenaLevelInfo.at(static_cast<size_t>(index)).listTower) {
            for (const RoomOfTower& room : tower.listRoomOfTower) {
                if (!room.disableShowHint)
                    numbered.emplace_back(room.hintValue, RoomName(tower.towerId, room.roomId));
            }
        }
        std::ranges::sort(numbered);
        std::vector<std::string> order;
        for (auto& [number, name] : numbered) order.push_back(std::move(name));
        return order;
    }

    /// Waits for the result panel, which shows its offers.
    void AwaitResult() {
        ASSERT_TRUE(driver.WaitUntil([] { return Named("result")->IsActiveInScene(); }));
        driver.Wait(0.5);
    }

    playtest::Player player{driver};
    std::ostringstream printed;
    bool isOpen = false;
};

}  // namespace ember
