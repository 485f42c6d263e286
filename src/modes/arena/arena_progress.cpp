/*
 * Runs the arena from level to level: it spawns a tower, records a win or loss, moves the saved
 * progress on and brings up the result two seconds later. ArenaResultPanel::isCompleted carries
 * the outcome to the panel, so it is set before the delay ends. PlayGame and SetEnd first cancel a
 * result still waiting.
 */
#include "modes/arena/arena_level.h"

#include "frame/audio/audio_manager.h"
#include "frame/profile/game_config.h"
#include "modes/arena/arena_screens.h"

namespace ember {

// Progress.

void ArenaGameManager::OnCreate() {
    if (!CheckInstance()) return;
    GameTool::AudioManager::Instance()->PlayMusic("BGArenaNew");
    currentLevel = GameConfig::ArenaCurrentLevel;
}

void ArenaGameManager::PlayGame() {
    Stop("DelayShowResult");
    CancelDelayedCalls();
    isWin = isLose = false;
    ArenaLevelController::Instance()->SpawnTower(GameConfig::ArenaIndexLevel);
    ArenaTutorialController::Instance()->CheckTutorial();
}

void ArenaGameManager::CompleteLevel() {
    isWin = true;
    isLose = false;
    // Progress moves on before the panel shows, so the next PlayGame already spawns the new level.
    SetDataCompleteLevel();
    ArenaResultPanel::isCompleted = true;
    Delay("DelayShowResult", 2, [this] { DelayShowResult(); });
}

void ArenaGameManager::Lose() {
    isWin = false;
    isLose = true;
    ArenaResultPanel::isCompleted = false;
    Delay("DelayShowResult", 2, [this] { DelayShowResult(); });
}

void ArenaGameManager::SetDataCompleteLevel() {
    const int levels = ArenaLevelController::Instance()->GetTotalLevelData();
    if (GameConfig::ArenaCurrentLevel < levels) {
        ++currentLevel;
        GameConfig::ArenaCurrentLevel += 1;
        GameConfig::ArenaIndexLevel = currentLevel;
    } else {
        // With no further level to unlock, a random one is picked and currentLevel stays put.
        GameConfig::ArenaIndexLevel = Random().Int(0, levels);
    }
    GameConfig::ArenaBossSkinSelectedID = Random().Int(0, GameConfig::kLastBossSkin + 1);
}

void ArenaGameManager::DelayShowResult() { ArenaMainPanel::Instance()->ShowResult(); }

void ArenaGameManager::SetEnd() {
    Stop("DelayShowResult");
    CancelDelayedCalls();
    ArenaLevelController::Instance()->SetEnd();
}

}  // namespace ember
