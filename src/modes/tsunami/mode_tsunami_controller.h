#pragma once

#include "frame/singleton.h"

namespace ember {

class AnimPlusPower;
class FollowCamera;
class Label;
class PlayerModeTsunami;

/// Runs the endless tsunami run: the two runners' shared power, the jump that the trailing runner repeats,
/// the difficulty that grows with play time, and the end of a run with its place among the best times.
class ModeTsunamiController final : public SceneSingleton<ModeTsunamiController> {
public:
    /// The run is under way, and not paused.
    static inline constinit ClassWide<bool> isPlayGame;

    /// Exactly two.
    std::vector<Ref<PlayerModeTsunami>> playerTsunamis;
    int numberPowerPlayer = 2;
    /// Seconds of play over every life of this scene.
    float timePlayGame = 0;
    /// Seconds before the run begins to speed up.
    float timeDelayChangeSpeed = 5;
    /// Where the leader jumped, in order.
    std::vector<float> listPosXJump;
    Ref<PlayerModeTsunami> player;
    bool checkJump = false;
    float dis2Player = 0;
    int numberPlayerPush = 0;
    float timePlayerPush = 1;
    int numberPlayerDie = 0;
    Ref<Label> txt_NumberPower;
    Ref<AnimPlusPower> animPlusPower;
    Ref<FollowCamera> followCamera;

    static void Describe(Schema<ModeTsunamiController>& schema);

    /// 0 in the grace time, then 1 more every four minutes.
    float speedRatio() const;
    int valuePower() const { return numberPowerPlayer; }

    void StartPlayerRun();
    void SetDataPower(int value);
    void ReducingPower();
    void SetNumberPlayerPush(int numberPush);
    void CheckPlayerDie(PlayerModeTsunami& dead);
    void PlayerDie();
    void Revive();
    void ReplayGame();
    /// Lets the scene switch on the camera's window, which holds the runners off the view's edge.
    void Delay();

private:
    using Component::Delay;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void ReadJump();
    void CountPush();
    PlayerModeTsunami& Leader() const;
    void ShowPower();
};

}  // namespace ember
