#pragma once

#include "frame/singleton.h"

namespace ember {

/// The look of a level's doors, backdrop and terrain, by its place in blocks of ten levels.
enum class LevelTheme { Theme1, Theme2, Theme3, Theme4 };

/// Runs one classic level: which hero is steered, who has made his kill, the win once, and what follows it.
class GameManager final : public SceneSingleton<GameManager> {
public:
    /// The level was restarted from the pause page, which keeps a weapon picked up in it.
    static inline constinit ClassWide<bool> restartedLevel;

    LevelTheme levelTheme = LevelTheme::Theme1;
    int coinCollectOfLevel = 0;
    /// The fire hero is steered.
    bool fire = true;
    bool win = false;
    bool wined = false;
    bool redWin = false;
    bool blueWin = false;
    /// A coin toss made at creation: which idle the colour enemies use.
    int EnemyNormal = 0;
    bool justChangetime = false;
    /// Kills made in this level so far.
    int enemycount = 0;

    static void Describe(Schema<GameManager>& schema);

    void Swap();
    void CheckWin(int newSkinID);
    void Die();
    void Revive();
    void Victory();
    void CollectCoin(int value);
    void ResetSmoothTime();
    void SetTheme();
    void SelectTypeEnemyNormal();
    void FindKey(bool isFire);
    /// Waits out the victory, then reports the win and goes on.
    Routine OnDelayVictory();
};

}  // namespace ember
