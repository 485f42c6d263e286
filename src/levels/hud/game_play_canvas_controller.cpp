#include "levels/hud/game_play_canvas_controller.h"

namespace ember {

void GamePlayCanvasController::Describe(Schema<GamePlayCanvasController>&) {}
void GamePlayCanvasController::SetLevelText() {}
void GamePlayCanvasController::ActiveMagnet(bool) {}
void GamePlayCanvasController::DisplayTime(float) {}
void GamePlayCanvasController::ResetControl() {}
void GamePlayCanvasController::ShowRevivePanel() {}
void GamePlayCanvasController::SetActiveControlUIGameplay(bool) {}
void GamePlayCanvasController::SetPosHeart(Vec2, int) {}
void GamePlayCanvasController::SetPosMagnet(Vec2) {}
void GamePlayCanvasController::SetPosKeyChest(Vec2, int) {}
void GamePlayCanvasController::SetPosFakeAvatarRed(Vec2) {}
void GamePlayCanvasController::SetPosFakeAvatarBlue(Vec2) {}
void GamePlayCanvasController::ShowHeartMinus(bool, int) {}
void GamePlayCanvasController::KillRedEnemy() {}
void GamePlayCanvasController::KillBlueEnemy() {}
void GamePlayCanvasController::DisableKeyChest() {}
void GamePlayCanvasController::PauseBtnClick() {}
void GamePlayCanvasController::ReplayBtnClick() {}
void GamePlayCanvasController::SkipLevelCoinBtnClick() {}

void Window_QuestPointer::Show(Ref<Node>, bool) {}
void Window_QuestPointer::Hide() {}

void TutorialManager::HideTutorial() {}
void TutorialManager::CheckShowTutorial() {}

}  // namespace ember
