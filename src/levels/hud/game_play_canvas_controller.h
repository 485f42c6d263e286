#pragma once

#include "frame/singleton.h"

namespace ember {

/// The level's HUD: caption, counters, controls, fly-ins, and the doors to the pause and revive pages.
class GamePlayCanvasController final : public SceneSingleton<GamePlayCanvasController> {
public:
    /// Magnet seconds left.
    static inline constinit ClassWide<float> useMagnet;

    static void Describe(Schema<GamePlayCanvasController>& schema);

    void SetLevelText();
    void ActiveMagnet(bool isNew);
    void DisplayTime(float seconds);
    /// Lets go of every on-screen control.
    void ResetControl();
    void ShowRevivePanel();
    void SetActiveControlUIGameplay(bool active);
    void SetPosHeart(Vec2 start, int value);
    void SetPosMagnet(Vec2 start);
    void SetPosKeyChest(Vec2 start, int index);
    void SetPosFakeAvatarRed(Vec2 start);
    void SetPosFakeAvatarBlue(Vec2 start);
    void ShowHeartMinus(bool isMinus, int value);
    void KillRedEnemy();
    void KillBlueEnemy();
    void DisableKeyChest();
    void PauseBtnClick();
    void ReplayBtnClick();
    void SkipLevelCoinBtnClick();
};

/// The pointer that shows the steered hero the way to his enemy.
class Window_QuestPointer final : public SceneSingleton<Window_QuestPointer> {
public:
    void Show(Ref<Node> target, bool isRed);
    void Hide();
};

/// The tutorials of the first levels.
class TutorialManager final : public SceneSingleton<TutorialManager> {
public:
    void HideTutorial();
    void CheckShowTutorial();
};

}  // namespace ember
