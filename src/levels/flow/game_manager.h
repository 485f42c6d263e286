#pragma once

#include "engine/core/color.h"
#include "frame/singleton.h"

namespace ember {

class FollowCamera;
class Sprite;

/// The look of a level's doors, backdrop and terrain, by its place in blocks of ten levels.
enum class LevelTheme { Theme1, Theme2, Theme3, Theme4 };

/// The theme of the level whose scene has that build index: the first block of ten is `Theme1`, and the
/// blocks go round the four up to index 100. Above that a level keeps the theme that it has.
LevelTheme ThemeOfBuildIndex(int buildIndex, LevelTheme stored);
/// The name of the terrain and the backdrop that dress a level of that theme.
std::string_view ThemeName(LevelTheme theme);

/// The fire hero's node, tagged "Player", when `isRed`; else the ice hero's, tagged "PlayerIce".
Ref<Node> HeroObject(bool isRed);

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
    /// The victory has begun.
    bool wined = false;
    bool redWin = false;
    bool blueWin = false;
    /// A coin toss made at creation: which idle the colour enemies use.
    int EnemyNormal = 0;
    /// The next move of the steered hero gives the camera back its usual lag.
    bool justChangetime = false;
    /// Kills made in this level so far.
    int enemycount = 0;
    Ref<Node> Pfire;
    Ref<Node> Pwater;

    static void Describe(Schema<GameManager>& schema);

    void Swap();
    void CheckWin(int newSkinID);
    /// Freezes the level and offers the revive page.
    void Die();
    /// Brings back whichever hero is dead, after the revive ad.
    void Revive();
    void Victory();
    void CollectCoin(int value);
    void ResetSmoothTime();
    void SetTheme();
    void SelectTypeEnemyNormal();
    void FindKey(bool) {}
    /// Waits out the victory, then reports the win and goes on. Only its first start acts.
    Routine OnDelayVictory();
    /// Starts `OnDelayVictory` unless it has begun already; true when this call started it.
    bool StartDelayVictory();

private:
    void OnCreate() override;
    void OnStart() override;

    void ReportStart() const;
    void BindCamera();
    void FindMoveButtons();
    void ShowSteeredHero();
    void TintMoveButtons();
    void PlaceSwapEffect() const;
    void SetFollowSmoothness(float seconds) const;
    Routine PlayerVictory();
    /// What follows a won level: the next one, or the home screen.
    void HandOver(int level) const;

    Ref<Node> malePlayer;
    Ref<Node> femalePlayer;
    Ref<FollowCamera> followCamera;
    /// Tinted with the steered hero's colour; the scene's move and jump pads when left empty.
    std::vector<Ref<Sprite>> moveButtons;
    Color fireColorMove = Color::Hex(0xff4d3d);
    Color iceColorMove = Color::Hex(0x35b6ff);
    /// Holds the backdrop, one of `gameBGSprite` by theme.
    Ref<Node> gameBG;
    std::vector<Template> gameBGSprite;
    bool isCalWin = false;
    bool isDelayingVictory = false;
};

}  // namespace ember
