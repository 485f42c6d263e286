#pragma once

#include "frame/singleton.h"

namespace ember {

class DroneModeRun;
class FollowCamera;
class GamePanelModeRun;
class PlayerRun;

/// Leads the crowd of a run level: its order, the jump that passes from the leader down the line, the one
/// power that the crowd shares, the death and revive of all of it at once, and the end of the run.
class ModeRunController final : public SceneSingleton<ModeRunController> {
public:
    /// The run is under way.
    static inline constinit ClassWide<bool> isPlayGame;

    int numberPowerPlayer = 2;
    /// Leader first; the two rescued runners are in it too. Dead runners stay, hidden.
    std::vector<Ref<PlayerRun>> playerRun;
    Ref<Node> posSpaw;
    /// Where each relayed jump was made, in order.
    std::vector<float> listPosXJump;
    bool checkJump = false;
    int numberPlayerPush = 0;
    float timePlayerPush = 0.7f;
    Ref<FollowCamera> followCamera;
    Ref<GamePanelModeRun> gamePanel;
    int coinCollectOfLevel = 0;
    Ref<DroneModeRun> drone;
    Ref<Node> checkPoint;
    int numberPlayerWin = 0;
    int countPlayerReviveCheckPointPlus = 0;
    int countPlayerReviveCheckPointReduce = 0;
    Template effBuff;
    std::vector<Ref<Node>> listEffBuffPool;
    /// The signed change of the last `UpdatePower`, which the bus cannot carry.
    int lastPowerChange = 0;

    static void Describe(Schema<ModeRunController>& schema);

    const std::vector<Ref<PlayerRun>>& listPlayerRun() const { return playerRun; }
    Ref<PlayerRun> playerTop() const { return playerRun.front(); }
    float posXStart() const { return posSpaw->Position().x; }
    float posXPlayerFirst() const;
    int valuePower() const { return numberPowerPlayer; }

    void StartPlayerRun();
    void SetDataPower(int value);
    void ReducingPower() { SetDataPower(-1); }
    void SetNumberPlayerPush(int numberPush);
    void CheckJumpTrue();
    void CheckPlayerDie(PlayerRun& player);
    void CheckPlayerWin();
    void AllPlayerDieAttackPolice();
    void HideDrone();
    void DisableTriggerDrone(float time);
    void CollectCoin(int value) { coinCollectOfLevel += value; }
    Ref<Node> GetEffBuff(Vec2 position);
    void ActiveReviveCheckPointVFX();
    void SetCheckPoint(Ref<Node> point) { checkPoint = point; }
    void ReviveDelayWithAds();
    void ReplayGame();
    void HidePlayerRecuse();
    void EndCutScene();
    void AddPosXToListPosJump(float value) { listPosXJump.push_back(value); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void ReadJump();
    void CountPush();
    void PlayerDie();
    void ShowRevive();
    Routine FreeRevive();
    Routine ReviveAfterAd();
    void Revive();
    void PlaceForRevive(PlayerRun& runner, int index);
    Routine CompletedLevel();
    void ActiveControl(bool value);
};

}  // namespace ember
