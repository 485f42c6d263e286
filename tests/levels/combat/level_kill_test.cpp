/*
 * Plays a whole level through scripted input and checks that it is won only after both enemies are
 * dead. Each kill holds a direction until the enemy dies, and the swap between them hands control
 * to the other hero.
 */
#include <sstream>

#include "engine/input/input.h"
#include "levels/enemies/enemy_control.h"
#include "levels/flow/game_manager.h"
#include "playtest/script.h"
#include "support/game_test.h"

namespace ember {
namespace {

class LevelKillTest : public GameTest {
protected:
    LevelKillTest() : GameTest({.extraAssets = InSources("tests/levels/combat/assets")}) {}

    void Run(const std::string& script) { playtest::ScriptRunner(driver, player, printed).Run(script); }
    void HoldUntilDead(const char* direction, const Ref<EnemyControl>& enemy) {
        Run(fmt::format("hold {}", direction));
        // A timeout after 5 seconds fails the test without leaving the method, so the direction is
        // still released.
        EXPECT_TRUE(driver.WaitUntil([&] { return enemy->hadDead(); }, 5));
        Run("hold none");
    }

    playtest::Player player{driver};
    std::ostringstream printed;
};

TEST_F(LevelKillTest, EachHeroRunsIntoHisEnemyAndTheTwoKillsWinTheLevel) {
    Run("pref LevelUnlock 11\nscene Level_951\nwait 0.5");
    const Ref<EnemyManager> enemies = EnemyManager::Instance();
    // Both references are used below, so a missing enemy has to stop the test here.
    ASSERT_TRUE(enemies->enemyRed && enemies->enemyWater);
    HoldUntilDead("right", enemies->enemyRed);
    EXPECT_TRUE(enemies->enemyWater->frightened);
    EXPECT_TRUE(driver.WaitUntil([] { return GameManager::Instance()->redWin; }, 1));
    // One kill sets only its own flag; the level's win needs the other as well.
    EXPECT_FALSE(GameManager::Instance()->win);

    Run("wait 0.5\nswap\nwait 0.5");
    HoldUntilDead("right", enemies->enemyWater);
    EXPECT_TRUE(driver.WaitUntil([] { return GameManager::Instance()->win; }, 2));
}

}  // namespace
}  // namespace ember
