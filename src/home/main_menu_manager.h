#pragma once

#include "frame/singleton.h"

namespace ember {

/// The home screen, and what the other scenes hand over to it.
class MainMenuManager final : public SceneSingleton<MainMenuManager> {
public:
    /// The player has come here by choice, and not from the end of a level.
    static inline constinit ClassWide<bool> isHome;
    /// The level just left was won.
    static inline constinit ClassWide<bool> isWin;
    /// The running level was picked in the level select, below the highest one unlocked.
    static inline constinit ClassWide<bool> isChooseLevelSelected;
    /// A level's win has completed the letter word.
    static inline constinit ClassWide<bool> isWordComplete;
    /// The coins of the last level won, which the home screen credits.
    static inline constinit ClassWide<int> collectedWinGold;

    static void Describe(Schema<MainMenuManager>& schema);

    /// Starts the current level; past the last one, it points to the level list instead.
    void PlayGame();
};

}  // namespace ember
