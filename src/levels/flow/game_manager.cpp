#include "levels/flow/game_manager.h"

namespace ember {

void GameManager::Describe(Schema<GameManager>& schema) { schema.Operation("Swap", &GameManager::Swap); }
void GameManager::Swap() {}
void GameManager::CheckWin(int) {}
void GameManager::Die() {}
void GameManager::Revive() {}
void GameManager::Victory() {}
void GameManager::CollectCoin(int value) { coinCollectOfLevel += value; }
void GameManager::ResetSmoothTime() {}
void GameManager::SetTheme() {}
void GameManager::SelectTypeEnemyNormal() {}
void GameManager::FindKey(bool) {}
Routine GameManager::OnDelayVictory() { co_return; }

}  // namespace ember
