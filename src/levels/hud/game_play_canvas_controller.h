#pragma once

#include "engine/animation/ease.h"
#include "frame/profile/level_records.h"
#include "frame/singleton.h"
#include "levels/hud/controls.h"
#include "levels/hud/quest_pointer.h"
#include "levels/hud/tutorials.h"

namespace ember {

class Animator;
class Button;
class Label;
enum class NameItemPool;

/// The caption of a level of this type, numbered `level`; nothing where the caption stays as it is.
std::optional<std::string> LevelCaption(std::optional<LevelType> type, int level);

/// The level's HUD: caption, counters, controls, fly-ins, and the doors to the pause and revive pages.
class GamePlayCanvasController final : public SceneSingleton<GamePlayCanvasController> {
public:
    /// Magnet seconds left in this level; above 0 while a magnet runs. It keeps its value after the level.
    static inline constinit ClassWide<float> useMagnet;

    Ref<Controlinking> controlinkings;
    /// The warning sign of a bomb-timer level.
    Ref<Node> objWarning;
    Ref<Window_QuestPointer> window_Quest;

    static void Describe(Schema<GamePlayCanvasController>& schema);

    void SetLevelText();
    void ActiveMagnet(bool isNew);
    void DisplayTime(float seconds);
    /// Lets go of every on-screen control.
    void ResetControl();
    void ShowRevivePanel();
    void SetActiveControlUIGameplay(bool active);

    // Fly-ins from a place in the world into a counter, which credit what they carry when they land.
    void SetPosHeart(Vec2 start, int value);
    void SetPosMagnet(Vec2 start);
    /// `index` is the number of chest keys held before this one.
    void SetPosKeyChest(Vec2 start, int index);
    void SetPosFakeAvatarRed(Vec2 start);
    void SetPosFakeAvatarBlue(Vec2 start);
    /// A copy of the pool's template for that key that is free, or a new one; empty for an unknown key.
    Ref<Node> GetFakeObj(const std::string& name);

    void ShowHeartMinus(bool isMinus, int value);
    void KillRedEnemy() { ShowKill(killRedEnemy); }
    void KillBlueEnemy() { ShowKill(killBlueEnemy); }
    void DisableKeyChest();

    void PauseBtnClick();
    void ReplayBtnClick();
    void SkipLevelCoinBtnClick();

private:
    struct Flight {
        float startScale;
        float scaleSeconds;
        float seconds;
        Ease ease;
    };
    static constexpr Flight kPickupFlight{0.6f, 1, 1, Ease::InBack};
    static constexpr Flight kKeyFlight{0.6f, 1, 1.25f, Ease::InBack};
    static constexpr Flight kKillFlight{0.5f, 0.75f, 0.75f, Ease::Linear};

    void OnCreate() override;

    /// Made for a scene without a HUD, it shows nothing; a heart given to it is still credited.
    bool IsBare() const { return !controlUIGameplayObject; }

    void ShowFreeGift();
    Routine CheckMagnetOnceShown(bool isFire);
    Routine CountDownMagnet();
    void StopMagnet();

    /// Sends the copy from `start` into `target`, under the target's parent, and calls `onArrival` there.
    void Fly(Ref<Node> copy, Vec2 start, Ref<Node> target, Flight flight, std::function<void()> onArrival);
    void CollectHeart(int value);
    void CollectKeyChest(int index);
    void ShowCollected(NameItemPool effect, Ref<Node> at);
    void ShowKill(Ref<Animator> indicator);

    Ref<Node> controlUIGameplayObject;
    /// Where fly-in copies are made.
    Ref<Node> gamePanel;
    /// The "+1" or "-1" by the heart counter; its child 1 holds the text.
    Ref<Node> heartMinusRect;
    Ref<Node> heartRect;
    /// The row of chest-key slots, shown only around a key's flight.
    Ref<Node> keyCheckParent;
    /// Child 0 of each is its filled mark.
    std::vector<Ref<Node>> keyChestRect;
    Ref<Animator> killBlueEnemy;
    Ref<Animator> killRedEnemy;
    /// Its parent is the counter that magnets fly to.
    Ref<Node> magnetRect;
    Ref<Button> pauseButton;
    Ref<Button> skipLevelButton;
    Ref<Node> revivePanelObject;
    Ref<Label> textlv;
    /// Its parent is the magnet timer, shown while the countdown runs.
    Ref<Label> timeMagnet;
    /// The free gift, shown once to a player who has come back.
    Ref<Node> freeStartSkin;

    std::vector<Ref<Node>> listObjFake;
    TaskId magnetRoutine{};
    bool isSkipping = false;
};

}  // namespace ember
