/*
 * Runs a clash level from the first spawn to the result. The level manager places two heroes and a
 * wave; SetStartFight then starts a chain of timed routines in which the following wave is spawned
 * halfway through the running one, while CheckStrength settles each fight by comparing two
 * numbers. The outcome leaves as an event, which the game manager turns into coins and, after a
 * win, into new profile values. The replay and next-level events both lead to Rebuild, which reads
 * the profile again. The camera has to be measured first, because the spawn positions come from
 * its width.
 */
#include "modes/clash/clash_battle.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "frame/audio/audio_manager.h"
#include "frame/chance.h"
#include "frame/events.h"
#include "frame/profile/game_config.h"
#include "modes/clash/clash_fighters.h"
#include "modes/clash/clash_screens.h"
#include "services/analytics/analytics_service.h"

namespace ember {
namespace {

using namespace GameConfig;

/// The waves of the first level, before any victory has drawn another count.
constexpr int kFirstLevelWaves = 5;

/// An integer in [low, high) of a two-entry table.
int DrawBetween(const auto& table) { return Random().Int(table[0], table[1]); }

// One draw is made for each wave, and the cap applies to the sum, not to the single draws: with a
// cap of 3000, draws of 1400, 900 and 1100 add up to 3400 and pay 3000. Zero waves pay nothing.
int DrawWaveCoins(int waves, int cap) {
    int coins = 0;
    for (int wave = 0; wave < waves; ++wave) coins += Utils::GetRandom(ClashModeCoinWinOneWave);
    return std::min(coins, cap);
}

// Takes a plain function pointer, so the lambdas passed in cannot capture; whatever they need must
// come from the fighter itself. Empty references are skipped.
void ForEnemies(WaveInfo& wave, void (*act)(ClashModeCharacterBase&)) {
    for (const auto& boss : wave.listBoss) {
        if (boss) act(*boss);
    }
    for (const auto& creep : wave.listCreep) {
        if (creep) act(*creep);
    }
}

// The label is switched off, not destroyed. It stays in the wave entry until DestroyAllEnemy
// removes it.
void HideLabel(WaveInfo& wave) {
    if (wave.displayStrengthController) wave.displayStrengthController->node->SetActive(false);
}

}  // namespace

void ClashModeCameraController::Describe(Schema<ClashModeCameraController>& schema) {
    schema.Link("mainCam", &ClashModeCameraController::mainCam);
}

// The size is measured this early so that it is ready when the level manager asks for the width in
// its OnStart.
void ClashModeCameraController::OnCreate() {
    if (!CheckInstance()) return;
    CalculateCameraSize();
}

void ClashModeCameraController::CalculateCameraSize() {
    const Ref<Camera> camera = mainCam ? mainCam : Camera::Main();
    screenHeightInUnits = 2 * (camera ? camera->size : 5.0f);
    const Vec2 pixels = Graphics::ScreenSize();
    screenWidthInUnits = screenHeightInUnits * pixels.x / pixels.y;
}

void ClashModeLevelManager::Describe(Schema<ClashModeLevelManager>& schema) {
    schema.Link("canvasObj", &ClashModeLevelManager::canvasObj)
        .Field("timePlayAttackEnemy", &ClashModeLevelManager::timePlayAttackEnemy)
        .Field("timePlayAttackBoss", &ClashModeLevelManager::timePlayAttackBoss)
        .Field("posXAttackCharacter", &ClashModeLevelManager::posXAttackCharacter)
        .Field("posXAttackEnemy", &ClashModeLevelManager::posXAttackEnemy)
        .Field("offsetXStartSpawnWidthSize", &ClashModeLevelManager::offsetXStartSpawnWidthSize)
        .Field("offsetXWaveSpawnWidthSize", &ClashModeLevelManager::offsetXWaveSpawnWidthSize)
        .Field("timeMoveToAttackPos", &ClashModeLevelManager::timeMoveToAttackPos)
        .Field("timeNextWaveMoveToAttackPos", &ClashModeLevelManager::timeNextWaveMoveToAttackPos)
        .Field("characterRedTemplate", &ClashModeLevelManager::characterRedTemplate)
        .Field("characterBlueTemplate", &ClashModeLevelManager::characterBlueTemplate)
        .Field("creepTemplate", &ClashModeLevelManager::creepTemplate)
        .Field("bossTemplate", &ClashModeLevelManager::bossTemplate)
        .Field("displayStrengthTemplate", &ClashModeLevelManager::displayStrengthTemplate)
        .Operation("SetStartFight", &ClashModeLevelManager::SetStartFight)
        .Operation("UpgradeCharacterStrength", &ClashModeLevelManager::UpgradeCharacterStrength);
}

void ClashModeLevelManager::OnCreate() {
    if (!CheckInstance()) return;
    RegisterListener(this, EventID::ClashModeReplayLevel, &ClashModeLevelManager::SetReplay);
    RegisterListener(this, EventID::ClashModeNextLevel, &ClashModeLevelManager::SetNextLevel);
}

// The order matters: the wave counts decide how many creeps are spawned, the positions decide
// where, and the HUD update looks up the wave that StartSpawnWave has just added.
void ClashModeLevelManager::OnStart() {
    GetWaveOfLevel();
    GetPosSpawn();
    StartSpawn();
    StartSpawnWave();
    CheckUpdateInfoEnemy();
    CalculateTimeAppearBoss();
}

// Copies the level and wave counts out of the profile and replaces values that are out of range.
// waveIndexSpawn starts equal to currentWaveOfLevel, as that is the wave StartSpawnWave builds
// next.
void ClashModeLevelManager::GetWaveOfLevel() {
    currentClashGameLevel = ClashModeCurrentLevel;
    maxWaveOfLevel = ClashModeMaxWaveOfLevel;
    // A profile whose numbers lie outside what a level can hold plays the first level's shape.
    const int most = currentClashGameLevel == 1 ? static_cast<int>(ClashModeStrengthEnemyGameLv1.size())
                                                : ClashModeMinAndMaxWaveOfLevel[1] - 1;
    // In level 1 the limit is the length of the strength table, which has one entry per wave. In
    // other levels it is the highest count SetDataForWin can draw, one below the table's upper
    // bound because that bound is exclusive.
    if (maxWaveOfLevel < 1 || maxWaveOfLevel > most) maxWaveOfLevel = kFirstLevelWaves;
    currentWaveOfLevel = ClashModeCurrentWaveOfLevel;
    if (currentWaveOfLevel < 1 || currentWaveOfLevel > maxWaveOfLevel) currentWaveOfLevel = 1;
    waveIndexSpawn = currentWaveOfLevel;
}

// With the default offsets and half a width of 8.9, 8.9 - 2.5 = 6.4 lies beyond the attack
// position 0.65, so edge is 8.9. The first wave then stands at 6.4, the heroes mirror it at -6.4,
// and later waves enter at 10.4, outside the view.
void ClashModeLevelManager::GetPosSpawn() {
    const float half = ClashModeCameraController::Instance()->GetScreenWidth() / 2;
    const float a = offsetXStartSpawnWidthSize;
    const float b = offsetXWaveSpawnWidthSize;
    const float edge = half - a > posXAttackEnemy ? half : posXAttackEnemy + b;
    startPosSpawnEnemy = {edge - a, -2};
    startPosSpawnCharacter = {a - edge, -2};
    posSpawnNewWaveEnemy = {edge + b, -2};
}

// Fighters leave here with the enemies' attack position, so StartSpawn calls SetInfo again for the
// heroes. SetInfo has to come before SetTimeAttack, which picks one of the two attack times stored
// by it.
template <class Fighter>
Ref<Fighter> ClashModeLevelManager::Spawn(const Template& source, Vec2 at, float moveTime) {
    const Ref<Fighter> fighter =
        source.Instantiate({.parent = node, .position = at})->template Get<Fighter>();
    fighter->SetInfo(posXAttackEnemy, moveTime, timePlayAttackEnemy, timePlayAttackBoss);
    return fighter;
}

// Red stands half a unit below the base line, blue half a unit above it and 0.75 further back; the
// same 0.75 is kept between their attack positions. The two share one strength and one label,
// which follows blue.
void ClashModeLevelManager::StartSpawn() {
    const Vec2 base = startPosSpawnCharacter;
    const auto red = Spawn<ClashModeCharacterRedController>(characterRedTemplate, {base.x, base.y - 0.5f},
                                                            timeMoveToAttackPos);
    red->SetInfo(posXAttackCharacter, timeMoveToAttackPos, timePlayAttackEnemy, timePlayAttackBoss);
    const auto blue = Spawn<ClashModeCharacterBlueController>(
        characterBlueTemplate, {base.x - 0.75f, base.y + 0.5f}, timeMoveToAttackPos);
    blue->SetInfo(posXAttackCharacter - 0.75f, timeMoveToAttackPos, timePlayAttackEnemy, timePlayAttackBoss);
    playerInfo.characterRedControl = red;
    playerInfo.characterBlueControl = blue;
    playerInfo.strengthOfPlayer = ClashModeCharacterStrength;
    playerInfo.displayStrengthController = MakeLabel(blue->node, 2.5f, playerInfo.strengthOfPlayer);
}

// The label hangs under the canvas and not under the fighter it follows, so whoever destroys the
// fighter has to destroy the label as well.
Ref<DisplayStrengthController> ClashModeLevelManager::MakeLabel(Ref<Node> follow, float height,
                                                                int strength) {
    const Ref<DisplayStrengthController> label =
        displayStrengthTemplate
            .Instantiate({.parent = canvasObj, .position = follow->Position() + Vec2{0, height}})
            ->Get<DisplayStrengthController>();
    label->SetTransFollow(follow);
    label->SetOffset(0, height, 0);
    label->UpdateStrengthText(strength);
    return label;
}

// Level 1 reads a fixed table by waveIndexSpawn, held within its ends. In other levels the first
// wave takes the profile's strength and later ones add a draw to the wave before: 40 and a draw of
// 6 give 46. Call it before the new wave is pushed, since back() has to be the previous one.
int ClashModeLevelManager::StrengthOfNewWave() const {
    if (currentClashGameLevel == 1) {
        const size_t index = std::min(static_cast<size_t>(std::max(waveIndexSpawn - 1, 0)),
                                      ClashModeStrengthEnemyGameLv1.size() - 1);
        return ClashModeStrengthEnemyGameLv1[index];
    }
    if (listWaveSpawn.empty()) return ClashModeEnemyStrength;
    return AddStrength(listWaveSpawn.back().strengthOfWave, DrawBetween(ClashModeEnemyStrengthIncreaseValue));
}

// Builds the wave that waits in view before the fight begins: waveIndexSpawn creeps, the first of
// them the commander. The commander stands exactly on the spawn point, wears the skin stored in
// the profile and carries the wave's label; the others are scattered up to 3 units behind it.
void ClashModeLevelManager::StartSpawnWave() {
    WaveInfo wave;
    levelMode = waveIndexSpawn >= maxWaveOfLevel ? LevelMode::BOSS : LevelMode::NORMAL;
    wave.strengthOfWave = StrengthOfNewWave();
    for (int index = 0; index < waveIndexSpawn; ++index) {
        const bool isCommander = index == 0;
        const Vec2 at = isCommander
                            ? startPosSpawnEnemy
                            : startPosSpawnEnemy + Vec2{Random().Range(0, 3), Random().Range(-1, 1.5f)};
        const auto creep = Spawn<ClashModeCreepController>(creepTemplate, at, timeMoveToAttackPos);
        creep->SetTimeAttack(false);
        creep->SetCommander(isCommander);
        if (isCommander) {
            creep->SetIdSkin(ClashModeCreepSkinSelectedID);
            wave.commanderObj = creep->node;
            wave.idSkin = ClashModeCreepSkinSelectedID;
        }
        wave.listCreep.push_back(creep);
    }
    wave.displayStrengthController = MakeLabel(wave.commanderObj, 3, wave.strengthOfWave);
    listWaveSpawn.push_back(std::move(wave));
}

// The current wave must already be in the list, as at() throws otherwise. levelMode picks which
// skin id is set, so callers bring it in line with that wave first.
void ClashModeLevelManager::CheckUpdateInfoEnemy() {
    const WaveInfo& wave = listWaveSpawn.at(static_cast<size_t>(currentWaveOfLevel - 1));
    const Ref<ClashModeGamePlayPanel> hud = ClashModeGamePlayPanel::Instance();
    if (levelMode == LevelMode::BOSS) hud->currentBossSkinId = wave.idSkin;
    else hud->currentCreepSkinId = wave.idSkin;
    hud->UpdatatEnemyInfo(wave.strengthOfWave, levelMode);
}

// The first wave counts in full and later ones by half, in line with the half-time delay before a
// following spawn. With the defaults and five waves this is 2 + 1 = 3, then three times (2 + 4) /
// 2 = 3, then (3 + 4) / 2 = 3.5, in total 15.5 seconds.
void ClashModeLevelManager::CalculateTimeAppearBoss() {
    timeAppearBoss = 0;
    for (int index = 0; index < maxWaveOfLevel; ++index) {
        const float attack = index == maxWaveOfLevel - 1 ? timePlayAttackBoss : timePlayAttackEnemy;
        timeAppearBoss +=
            index == 0 ? attack + timeMoveToAttackPos : (attack + timeNextWaveMoveToAttackPos) / 2;
    }
    ClashModeGamePlayPanel::Instance()->timeMoveProgress = timeAppearBoss;
}

// The walk and the clock run side by side. Nothing here waits for the fighters to arrive, so their
// tweens and DelayCheckAttack must both be based on timeMoveToAttackPos.
void ClashModeLevelManager::SetStartFight() {
    WaveInfo& wave = listWaveSpawn.at(static_cast<size_t>(waveIndexSpawn - 1));
    const bool isBoss = wave.waveMode == LevelMode::BOSS;
    playerInfo.characterRedControl->SetTimeAttack(isBoss);
    playerInfo.characterBlueControl->SetTimeAttack(isBoss);
    playerInfo.characterRedControl->MoveToAttack();
    playerInfo.characterBlueControl->MoveToAttack();
    ForEnemies(wave, [](ClashModeCharacterBase& enemy) { enemy.MoveToAttack(); });
    Start(DelayCheckAttack());
}

// With the defaults timeAttack is 2 + 1 = 3: the next wave spawns after 1.5 seconds and the
// strengths are compared after 3.
Routine ClashModeLevelManager::DelayCheckAttack() {
    // Do not use this reference past the co_await below: the spawn in between pushes to
    // listWaveSpawn, which can move its entries.
    const WaveInfo& wave = listWaveSpawn.at(static_cast<size_t>(currentWaveOfLevel - 1));
    const float attack = wave.waveMode == LevelMode::BOSS ? timePlayAttackBoss : timePlayAttackEnemy;
    timeAttack = attack + timeMoveToAttackPos;
    ClashModeGamePlayPanel::Instance()->ChangeHealthBar(timeMoveToAttackPos, attack,
                                                        static_cast<float>(playerInfo.strengthOfPlayer),
                                                        static_cast<float>(wave.strengthOfWave));
    Delay(kSpawnNext, timeAttack / 2, [this] { DelaySpawnNextWave(); });
    co_await GameSeconds(timeAttack);
    CheckStrength();
}

// The routine of one wave schedules this call for the wave after it, so the waves keep coming
// without a loop. The chain ends here once the last wave has been spawned.
void ClashModeLevelManager::DelaySpawnNextWave() {
    if (waveIndexSpawn >= maxWaveOfLevel) return;
    SpawnNextWave();
    SetNextWaveStartFight();
    Start(DelayCheckNextAttack());
}

// Wave n brings n fighters: a middle wave 3 has a commander and two followers, and a last wave 5
// has the boss and four creeps. waveIndexSpawn moves first, because the mode, the strength and the
// count below all refer to the new wave.
void ClashModeLevelManager::SpawnNextWave() {
    waveIndexSpawn += 1;
    if (waveIndexSpawn > maxWaveOfLevel) return;
    WaveInfo wave;
    const bool isBoss = waveIndexSpawn == maxWaveOfLevel;
    wave.waveMode = isBoss ? LevelMode::BOSS : LevelMode::NORMAL;
    PlaySound(isBoss ? "BossAppear" : "EnemyAppear");
    wave.strengthOfWave = StrengthOfNewWave();
    const Vec2 gate = posSpawnNewWaveEnemy;
    for (int index = 0; index < waveIndexSpawn; ++index) {
        const bool isCommander = index == 0;
        if (isBoss && isCommander) {
            const auto boss = Spawn<ClashModeBossController>(bossTemplate, gate, timeNextWaveMoveToAttackPos);
            boss->SetIdSkin(ClashModeBossSkinSelectedID);
            boss->SetCommander(true);
            boss->SetTimeAttack(true);
            wave.commanderObj = boss->node;
            wave.idSkin = ClashModeBossSkinSelectedID;
            wave.listBoss.push_back(boss);
            continue;
        }
        const Vec2 spread = isBoss ? Vec2{Random().Range(0, 1), Random().Range(-1, 1)}
                                   : Vec2{Random().Range(0, 3), Random().Range(-1, 1.5f)};
        const auto creep = Spawn<ClashModeCreepController>(creepTemplate, isCommander ? gate : gate + spread,
                                                           timeNextWaveMoveToAttackPos);
        creep->SetCommander(isCommander);
        // Creeps beside the boss get the boss's attack time, since the moment at which a follower
        // falls is drawn from within timeAttack.
        creep->SetTimeAttack(isBoss);
        if (isCommander) {
            // Draws 1 to 5. The id is also kept in the wave, so that the HUD can show the same
            // look when this wave's turn comes.
            wave.idSkin = Random().Int(1, 6);
            creep->SetIdSkin(wave.idSkin);
            wave.commanderObj = creep->node;
        }
        wave.listCreep.push_back(creep);
    }
    wave.displayStrengthController = MakeLabel(wave.commanderObj, 3, wave.strengthOfWave);
    // Overwritten by each wave spawned here, so after the last one it holds the strength on which
    // SetDataForWin builds the next level.
    strengthEndLevelOfEnemy = wave.strengthOfWave;
    listWaveSpawn.push_back(std::move(wave));
}

void ClashModeLevelManager::SetNextWaveStartFight() {
    ForEnemies(listWaveSpawn.at(static_cast<size_t>(waveIndexSpawn - 1)),
               [](ClashModeCharacterBase& enemy) { enemy.MoveToAttack(); });
}

// With the defaults a normal wave takes 4 + 2 = 6 seconds and a boss wave 4 + 3 = 7. In a normal
// wave the following one spawns 3 seconds in, while this one is still walking; the fight starts at
// 4 and is settled at 6.
Routine ClashModeLevelManager::DelayCheckNextAttack() {
    // The mode is read before the wait: with the default times waveIndexSpawn has already moved on
    // to the following wave when the walk ends.
    const bool isBoss = listWaveSpawn.at(static_cast<size_t>(waveIndexSpawn - 1)).waveMode == LevelMode::BOSS;
    const float next = (isBoss ? timePlayAttackBoss : timePlayAttackEnemy) + timeNextWaveMoveToAttackPos;
    Delay(kSpawnNext, next / 2, [this] { DelaySpawnNextWave(); });
    co_await GameSeconds(timeNextWaveMoveToAttackPos);
    // With the default times the previous fight is settled by now, and CheckStrength has advanced
    // currentWaveOfLevel to the wave that is arriving. The lookup comes after the wait because a
    // spawn during it can move the entries.
    const WaveInfo& wave = listWaveSpawn.at(static_cast<size_t>(currentWaveOfLevel - 1));
    const Ref<ClashModeGamePlayPanel> hud = ClashModeGamePlayPanel::Instance();
    // A tie counts as a defeat in CheckStrength, so equal strength triggers the tutorial check
    // too.
    if (wave.strengthOfWave >= playerInfo.strengthOfPlayer) hud->CheckTutorialUpgrade();
    levelMode = wave.waveMode;
    CheckUpdateInfoEnemy();
    // The heroes stayed at their attack positions after the first fight, so they strike without
    // walking.
    playerInfo.characterBlueControl->Attack();
    playerInfo.characterRedControl->Attack();
    const float attack = next - timeNextWaveMoveToAttackPos;
    hud->ChangeHealthBar(0, attack, static_cast<float>(playerInfo.strengthOfPlayer),
                         static_cast<float>(wave.strengthOfWave));
    co_await GameSeconds(attack);
    CheckStrength();
}

void ClashModeLevelManager::Heroes(void (*act)(ClashModeCharacterBase&)) {
    act(*playerInfo.characterBlueControl);
    act(*playerInfo.characterRedControl);
}

void ClashModeLevelManager::EndTheFight() {
    StopRoutines();
    CancelDelayedCalls();
}

// Only a strictly greater strength wins. With 10 for the heroes, an enemy at 9 falls, while one at
// 10 or 11 ends the level in defeat. The player's strength is read at this moment, so an upgrade
// made during the fight still counts.
void ClashModeLevelManager::CheckStrength() {
    WaveInfo& wave = listWaveSpawn.at(static_cast<size_t>(currentWaveOfLevel - 1));
    const int player = playerInfo.strengthOfPlayer;
    const int enemy = wave.strengthOfWave;
    const bool isLast = currentWaveOfLevel >= maxWaveOfLevel;
    // After a won middle wave the routines are left running, because the one for the next wave is
    // already under way. Ending the fight here would stop the chain.
    if (enemy < player && !isLast) {
        Heroes([](ClashModeCharacterBase& hero) { hero.EndAttack(); });
        HideLabel(wave);
        ForEnemies(wave, [](ClashModeCharacterBase& foe) { foe.Lose(); });
        currentWaveOfLevel += 1;
        return;
    }
    // The level is decided from here on. Routines and delayed spawns are stopped first, or another
    // wave could still walk in and be judged after the result.
    EndTheFight();
    if (enemy < player) {
        Heroes([](ClashModeCharacterBase& hero) { hero.Win(); });
        HideLabel(wave);
        ForEnemies(wave, [](ClashModeCharacterBase& foe) { foe.Lose(); });
        PostEvent(this, EventID::ClashModeWinLevel);
        PlaySound("Laugh");
        PlaySound("BossDead");
        return;
    }
    Heroes([](ClashModeCharacterBase& hero) { hero.Lose(); });
    if (enemy == player) HideLabel(wave);
    // A tie on a middle wave brings both sides down; on the last one the enemies stay standing.
    if (enemy == player && !isLast) ForEnemies(wave, [](ClashModeCharacterBase& foe) { foe.Lose(); });
    else ForEnemies(wave, [](ClashModeCharacterBase& foe) { foe.Win(); });
    DefeatTail();
}

// StopAllEnemy has to run before the counter moves, because it takes currentWaveOfLevel as the
// index of the first wave behind the one just fought.
void ClashModeLevelManager::DefeatTail() {
    StopAllEnemy();
    PostEvent(this, EventID::ClashModeLose);
    PlaySound("Lose");
    PlaySound("EnemyYeah");
    if (currentWaveOfLevel < maxWaveOfLevel) currentWaveOfLevel += 1;
}

// Wave n sits at index n - 1, so starting at n passes over the current wave, which keeps its win
// or lose animation. After a defeat on wave 2 the loop begins at index 2, the third wave; if none
// has been spawned yet, nothing happens.
void ClashModeLevelManager::StopAllEnemy() {
    for (auto index = static_cast<size_t>(currentWaveOfLevel); index < listWaveSpawn.size(); ++index) {
        const WaveInfo& wave = listWaveSpawn[index];
        for (const auto& creep : wave.listCreep) {
            if (creep) creep->StopAll();
        }
        for (const auto& boss : wave.listBoss) {
            if (boss) boss->StopAll();
        }
    }
}

// This also removes fallen enemies, which until now were merely disabled. Clearing the list
// matters for what follows: with an empty list, StrengthOfNewWave starts from the profile's
// strength again.
void ClashModeLevelManager::DestroyAllEnemy() {
    for (WaveInfo& wave : listWaveSpawn) {
        for (const auto& creep : wave.listCreep) {
            if (creep) creep->node->Destroy();
        }
        for (const auto& boss : wave.listBoss) {
            if (boss) boss->node->Destroy();
        }
        if (wave.displayStrengthController) wave.displayStrengthController->node->Destroy();
    }
    listWaveSpawn.clear();
}

// The analytics calls come before the change, so they record the strength the player upgraded
// from. The amount applied is the one already stored in the profile, and a fresh one is drawn at
// the end for the next upgrade.
void ClashModeLevelManager::UpgradeCharacterStrength() {
    playerInfo.characterRedControl->UpgradeVFX();
    playerInfo.characterBlueControl->UpgradeVFX();
    UpgradeSound();
    AnalyticsService::LogEvent("upgrade_clashmode", "level_name",
                               std::to_string(ClashModeCurrentLevel.Get()));
    AnalyticsService::LogEvent("upgrade_clashmode", "current_damage",
                               std::to_string(ClashModeCharacterStrength.Get()));
    const int amount = ClashModeCharacterCurrentStrengthUpgrade;
    ClashModeCharacterStrength = AddStrength(ClashModeCharacterStrength, amount);
    playerInfo.strengthOfPlayer = ClashModeCharacterStrength;
    // The label gets the amount, not the total, and counts up step by step, while the fight
    // already uses the new total.
    playerInfo.displayStrengthController->SetAnimUpgrade(amount);
    // The + 1 makes the upper bound reachable: bounds of 3 and 5 give 3, 4 or 5, whereas
    // DrawBetween would give 3 or 4.
    ClashModeCharacterCurrentStrengthUpgrade = Random().Int(ClashModeCharacterStrengthIncreaseValue[0],
                                                            ClashModeCharacterStrengthIncreaseValue[1] + 1);
}

// Stopping the named routine first restarts the half-second wait, so quick upgrades in a row end
// in one sound.
void ClashModeLevelManager::UpgradeSound() {
    Stop("DelayUpgradeSound");
    Start("DelayUpgradeSound", DelayUpgradeSound());
}

Routine ClashModeLevelManager::DelayUpgradeSound() {
    co_await GameSeconds(0.5f);
    PlaySound("LevelUp");
}

// Old waves must be gone and the profile read before the new wave is built, and the HUD is updated
// after it. The heroes are not spawned again; they go back to their start and keep their strength.
void ClashModeLevelManager::Rebuild() {
    DestroyAllEnemy();
    GetWaveOfLevel();
    StartSpawnWave();
    playerInfo.characterBlueControl->ResetOriginal();
    playerInfo.characterRedControl->ResetOriginal();
    CheckUpdateInfoEnemy();
    CalculateTimeAppearBoss();
    ClashModeGamePlayPanel::Instance()->ResetHealthBar();
}

// The result.

void ClashModeGameManager::OnCreate() {
    if (!CheckInstance()) return;
    RegisterListener(this, EventID::ClashModeReplayLevel, &ClashModeGameManager::SetReplayLevel);
    RegisterListener(this, EventID::ClashModeNextLevel, &ClashModeGameManager::SetNextLevel);
    RegisterListener(this, EventID::ClashModeWinLevel, &ClashModeGameManager::SetWin);
    RegisterListener(this, EventID::ClashModeLose, &ClashModeGameManager::SetLose);
    GameTool::AudioManager::Instance()->PlayMusic("BGArenaOld");
}

void ClashModeGameManager::Fight() { ClashModeLevelManager::Instance()->SetStartFight(); }

void ClashModeGameManager::SetWin() {
    isWin = true;
    isLose = false;
    SetDataForWin();
}

// Prepares the profile for the next level; the level in play does not change until Rebuild reads
// these values. The next first wave builds on the last one here: an end at 60 and a draw of 5
// store 65.
void ClashModeGameManager::SetDataForWin() {
    const Ref<ClashModeLevelManager> battle = ClashModeLevelManager::Instance();
    coinEarnOfLevel = DrawWaveCoins(battle->currentWaveOfLevel, 5000);
    ClashModeCurrentLevel = ClashModeCurrentLevel + 1;
    ClashModeMaxWaveOfLevel = DrawBetween(ClashModeMinAndMaxWaveOfLevel);
    ClashModeEnemyStrength =
        AddStrength(battle->strengthEndLevelOfEnemy, DrawBetween(ClashModeEnemyStrengthIncreaseValue));
    // The upper bound is excluded, so boss ids run from 0 to 4 and creep ids from 1 to 5.
    ClashModeBossSkinSelectedID = Random().Int(0, 5);
    ClashModeCreepSkinSelectedID = Random().Int(1, 6);
}

// A defeat on the first wave draws no coins and leaves the total as it was. The level, wave count
// and enemy strength in the profile are not touched here, so a replay meets the same setup.
void ClashModeGameManager::SetLose() {
    isWin = false;
    isLose = true;
    const int waves = ClashModeLevelManager::Instance()->currentWaveOfLevel;
    if (waves > 1) coinEarnOfLevel = DrawWaveCoins(waves, 3000);
}

// Serves a replay as well. The coins have to be cleared here, because SetLose does not reset them
// when the first wave is lost.
void ClashModeGameManager::SetNextLevel() {
    isWin = false;
    isLose = false;
    coinEarnOfLevel = 0;
}

}  // namespace ember
