/*
 * Checks that a pending grant pays its coins exactly once, whether it is paid by hand, its last
 * copy goes away or the game restarts. The flights are coroutines that hold a grant while they
 * wait, and each test adds amounts of different size, so the digits of the total show which grants
 * were paid.
 */
#include "frame/pending_grant.h"

#include "frame/profile/game_config.h"
#include "support/frame_test.h"

namespace ember {
namespace {

PendingGrant Coins(int amount) {
    return PendingGrant([amount] { GameConfig::Gold += amount; });
}

// Taken by value, so the coroutine owns a copy and stopping it early lets that copy go, which pays
// the grant.
Routine Fly(PendingGrant coins) {
    co_await GameSeconds(1);
    coins.Pay();
}

struct PendingGrantTest : FrameTest {
    Ref<Component> StartFlight(int amount) {
        const Ref<Component> flier = World::Create("coin")->Add<Component>();
        flier->Start(Fly(Coins(amount)));
        return flier;
    }
};

TEST_F(PendingGrantTest, CopiesShareOnePayment) {
    PendingGrant first = Coins(1);
    PendingGrant second = first;
    // Overwriting one copy pays nothing, as the other still holds the grant of 1.
    first = Coins(10);
    EXPECT_EQ(GameConfig::Gold, 0);
    second.Pay();
    second.Pay();
    EXPECT_FALSE(second.IsPending());
    // This drops the last hold on the grant of 10, which pays it. The grant of 1 was already paid
    // and adds nothing, so the total is 11.
    first = second = {};
    EXPECT_EQ(GameConfig::Gold, 11);
}

TEST_F(PendingGrantTest, IsPaidOnceHoweverItsFlightEnds) {
    StartFlight(1);
    driver.Wait(0.5);
    EXPECT_EQ(GameConfig::Gold, 0);
    driver.Wait(1);
    EXPECT_EQ(GameConfig::Gold, 1);

    StartFlight(10)->node->SetActive(false);
    driver.Step();
    EXPECT_EQ(GameConfig::Gold, 11);

    StartFlight(100);
    ChangeScene();
    EXPECT_EQ(GameConfig::Gold, 111);

    StartFlight(1000);
    // This copy is still alive at the restart, so the restart itself has to pay it: 111 + 1000 +
    // 10000 = 11111.
    const PendingGrant heldOutsideTheScene = Coins(10000);
    driver.Restart();
    EXPECT_EQ(GameConfig::Gold, 11111);
}

}  // namespace
}  // namespace ember
