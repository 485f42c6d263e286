/*
 * Plays complete levels by script, with the foes found in the loaded scene rather than built by
 * the test. Outcomes are awaited with a limit in seconds, because they depend on how hero and foe
 * happen to meet.
 */
#include <sstream>

#include "levels/foes/enemy_zombie.h"
#include "levels/foes/police_control.h"
#include "levels/heroes/hero_controller.h"
#include "platform/online/analytics.h"
#include "playtest/script.h"
#include "support/game_test.h"

namespace ember {
namespace {

/// The real game on a level of foes, played through the on-screen controls.
class FoesInLevelTest : public GameTest {
protected:
    FoesInLevelTest() : GameTest({.extraAssets = InSources("tests/levels/foes/assets")}) {}

    // The runner lasts for one call, but a key it holds has to stay down during the waits that
    // follow, which is why the tests end `hold right` with `hold none`.
    void Run(const std::string& script) { playtest::ScriptRunner(driver, player, printed).Run(script); }
    void Open(std::string_view level) { Run(fmt::format("scene {}\nwait 0.5", level)); }
    static bool FireDead() { return FireController::Instance()->isDead; }

    playtest::Player player{driver};
    std::ostringstream printed;
};

TEST_F(FoesInLevelTest, AGuardWhoComesBackAlongHisBeatShootsTheHeroWaitingThere) {
    Open("Level_961");
    const Ref<PoliceControl> guard = World::Find<PoliceControl>();
    Run("walk 1");
    // The limit has to cover the guard's way out and back, so it is longer than in the tests where
    // the hero runs at his foe.
    EXPECT_TRUE(driver.WaitUntil(FireDead, 15));
    EXPECT_FALSE(guard->isDead);
    EXPECT_TRUE(Analytics::WasSent("Lv_Failed1"));
}

TEST_F(FoesInLevelTest, AHeroWhoRunsAtAGuardKillsHimBeforeHeShootsAndHisCardDrops) {
    Open("Level_961");
    const Ref<PoliceControl> guard = World::Find<PoliceControl>();
    Run("hold right");
    EXPECT_TRUE(driver.WaitUntil([&] { return guard->isDead; }, 5));
    Run("hold none");
    EXPECT_FALSE(FireDead());
    EXPECT_TRUE(World::FindNamed("CardChest")) << "the card he carried";
}

TEST_F(FoesInLevelTest, AZombieFallsToAHeroAndACrawlerKillsHim) {
    Open("Level_962");
    const Ref<EnemyZombie> zombie = World::Find<EnemyZombie>();
    Run("hold right");
    EXPECT_TRUE(driver.WaitUntil([&] { return zombie->isDead; }, 5));
    // Right is still held from before the zombie's death, so the hero runs on into the crawler
    // without another command.
    EXPECT_TRUE(driver.WaitUntil(FireDead, 6)) << "the crawler's spikes";
    Run("hold none");
    EXPECT_NEAR(FireController::Instance()->node->Position().x, 17.5f, 2.6f);
}

}  // namespace
}  // namespace ember
