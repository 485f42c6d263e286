/*
 * Checks the pickups that fly across the screen to their counters: hearts, chest keys, the faces
 * of the killed and the copies they are drawn with. The level opens with one heart saved, so
 * expected totals are that one plus those in flight. A test launches a pickup, then looks before
 * and after its landing, or ends the scene or the game in between.
 */
#include "engine/animation/animator.h"
#include "frame/flow/scene_mgr.h"
#include "frame/profile/game_config.h"
#include "levels/hud/hud_test.h"

namespace ember {
namespace {

using playtest::ShowsText;

class FlyIns : public HudTest {
protected:
    FlyIns() {
        Play("pref Heart 1.0");
        OpenLevel();
    }

    static constexpr Vec2 kPickup{1, 2};
};

TEST_F(FlyIns, AHeartCountsWhenItLands) {
    hud->SetPosHeart(kPickup, 2);
    driver.Wait(0.5);
    EXPECT_EQ(GameConfig::Heart, 1);
    driver.Wait(0.6);
    // At 0.5 s both were still in the air; by 1.1 s they have landed, and 1 + 2 = 3.
    EXPECT_EQ(GameConfig::Heart, 3);
    EXPECT_TRUE(ShowsText("+2"));
    EXPECT_TRUE(IsShown("hearts/change"));
    EXPECT_TRUE(ShowsText("3"));
}

TEST_F(FlyIns, AHeartStillFlyingWhenTheSceneEndsCounts) {
    hud->SetPosHeart(kPickup, 1);
    driver.Step();
    SceneMgr::Instance()->LoadSceneHome();
    Play("until scene Home");
    EXPECT_EQ(GameConfig::Heart, 2);
}

TEST_F(FlyIns, AHeartStillFlyingWhenTheGameClosesCounts) {
    hud->SetPosHeart(kPickup, 1);
    driver.Step();
    Play("quit \n expect pref Heart 2.0");
}

TEST_F(FlyIns, AChestKeyFillsItsSlotAndTheRowGoesAgain) {
    const auto filled = [] {
        std::string marks;
        for (int slot = 0; slot < 3; ++slot)
            marks += IsShown(fmt::format("keys/slot{}/key", slot)) ? 'x' : '.';
        return marks;
    };
    hud->SetPosKeyChest(kPickup, 1);
    EXPECT_TRUE(IsShown("hud/keys"));
    // One slot is filled as the key sets out, and its landing fills the next.
    EXPECT_EQ(filled(), "x..");
    driver.Wait(1.3);
    EXPECT_EQ(filled(), "xx.");
    driver.Wait(1.3);
    EXPECT_FALSE(IsShown("hud/keys"));
}

TEST_F(FlyIns, AKillIsTickedOffWhenItsFaceLands) {
    hud->SetPosFakeAvatarBlue(kPickup);
    driver.Wait(0.5);
    EXPECT_FALSE(IsShown("kills/blue/tick"));
    driver.Wait(0.3);
    EXPECT_TRUE(IsShown("kills/blue/tick"));
    EXPECT_FALSE(IsShown("kills/red/tick"));
}

TEST_F(FlyIns, CopiesAreNamedForTheirKeyAndUsedAgainOnceFree) {
    hud->SetPosHeart(kPickup, 1);
    driver.Wait(1.1);
    // The heart has landed, so its copy is free and is handed out again.
    const Ref<Node> landed = hud->GetFakeObj("HeartFake");
    EXPECT_EQ(landed->name, "HeartFake");
    EXPECT_FALSE(landed->IsActive());

    hud->SetPosHeart(kPickup, 1);
    EXPECT_TRUE(landed->IsActive());
    EXPECT_NE(hud->GetFakeObj("HeartFake"), landed);  // while it is out
    EXPECT_FALSE(hud->GetFakeObj("CoinFake"));
}

}  // namespace
}  // namespace ember
