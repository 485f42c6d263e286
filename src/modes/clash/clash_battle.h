/*
 * Splits a clash level among three scene singletons: one measures the view, one spawns and times
 * the waves, and one keeps the result. The level manager derives its spawn positions from the
 * camera's width and reports the outcome through events; the game manager answers a win by writing
 * the profile values that the next Rebuild reads.
 */
#pragma once

#include "frame/singleton.h"
#include "modes/clash/clash_types.h"

namespace ember {

class Camera;

/// The visible area of the clash, in world units.
class ClashModeCameraController final : public SceneSingleton<ClashModeCameraController> {
public:
    float screenHeightInUnits = 0;
    float screenWidthInUnits = 0;
    // When this is empty, the main camera is measured instead.
    Ref<Camera> mainCam;

    static void Describe(Schema<ClashModeCameraController>& schema);

    void CalculateCameraSize();
    float GetScreenHeight() const { return screenHeightInUnits; }
    float GetScreenWidth() const { return screenWidthInUnits; }

private:
    void OnCreate() override;
};

/// Runs a clash level: spawns the heroes and the waves, times each fight and decides it by strength.
class ClashModeLevelManager final : public SceneSingleton<ClashModeLevelManager> {
public:
    LevelMode levelMode = LevelMode::NORMAL;
    Ref<Node> canvasObj;
    // Wave n is looked up at index n - 1. Spawning can move the entries, so hold no reference to
    // one across a wait.
    std::vector<WaveInfo> listWaveSpawn;
    PlayerInfo playerInfo;
    int currentClashGameLevel = 1;
    // The wave being fought, counted from 1. waveIndexSpawn is the latest one spawned and can be
    // ahead of it.
    int currentWaveOfLevel = 1;
    int strengthEndLevelOfEnemy = 0;
    int maxWaveOfLevel = 5;
    int waveIndexSpawn = 1;
    float timePlayAttackEnemy = 2;
    float timePlayAttackBoss = 3;
    Vec2 startPosSpawnCharacter;
    Vec2 startPosSpawnEnemy;
    Vec2 posSpawnNewWaveEnemy;
    float posXAttackCharacter = -0.65f;
    float posXAttackEnemy = 0.65f;
    float offsetXStartSpawnWidthSize = 2.5f;
    float offsetXWaveSpawnWidthSize = 1.5f;
    float timeMoveToAttackPos = 1;
    float timeNextWaveMoveToAttackPos = 4;
    // Walk plus attack time of the first fight, in seconds; later waves work out their own.
    float timeAttack = 0;
    float timeAppearBoss = 0;
    Template characterRedTemplate;
    Template characterBlueTemplate;
    Template creepTemplate;
    Template bossTemplate;
    Template displayStrengthTemplate;

    static void Describe(Schema<ClashModeLevelManager>& schema);

    void SetStartFight();
    void UpgradeCharacterStrength();
    // Replay and next level run the same rebuild; the difference lies in what the profile holds by
    // then.
    void SetReplay() { Rebuild(); }
    void SetNextLevel() { Rebuild(); }

    void GetWaveOfLevel();
    void GetPosSpawn();
    void StartSpawn();
    void StartSpawnWave();
    void CheckUpdateInfoEnemy();
    void CalculateTimeAppearBoss();
    void SpawnNextWave();
    void SetNextWaveStartFight();
    void DelaySpawnNextWave();
    void CheckStrength();
    void StopAllEnemy();
    void DestroyAllEnemy();
    void UpgradeSound();

private:
    static constexpr auto kSpawnNext = "DelaySpawnNextWave";

    void OnCreate() override;
    void OnStart() override;

    Routine DelayCheckAttack();
    Routine DelayCheckNextAttack();
    Routine DelayUpgradeSound();
    void Rebuild();

    int StrengthOfNewWave() const;
    Ref<DisplayStrengthController> MakeLabel(Ref<Node> follow, float height, int strength);
    template <class Fighter>
    Ref<Fighter> Spawn(const Template& source, Vec2 at, float moveTime);
    // Acts on blue, then on red. Both must have been spawned, as neither is checked.
    void Heroes(void (*act)(class ClashModeCharacterBase&));
    void EndTheFight();
    void DefeatTail();
};

/// Keeps the result of the clash level that has just ended, and the coins it earned.
class ClashModeGameManager final : public SceneSingleton<ClashModeGameManager> {
public:
    bool isWin = false;
    bool isLose = false;
    int coinEarnOfLevel = 0;

    static void Describe(Schema<ClashModeGameManager>& /*schema*/) {}

    void Fight();
    void SetWin();
    void SetDataForWin();
    void SetLose();
    void SetNextLevel();
    void SetReplayLevel() { SetNextLevel(); }

private:
    void OnCreate() override;
};

}  // namespace ember
