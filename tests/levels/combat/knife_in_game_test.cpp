/*
 * Checks which weapon a pickup offers, what touching it writes to the game settings and when it
 * hides itself. Each call of Lay() builds a new pickup, whose offer depends on the settings that
 * the test has changed so far.
 */
#include "levels/combat/knife_in_game.h"

#include "engine/graphics/sprite.h"
#include "frame/profile/game_config.h"
#include "support/foe_scene.h"

namespace ember {
namespace {

struct KnifeInGameTest : FoeSceneTest {
    // Weapon 0 counts as owned from the start, so a valid offer is never 0.
    KnifeInGameTest() { GameConfig::UnlockWeapon(0); }

    static Ref<KnifeInGame> Lay() {
        return Build("pickup: {use: WeaponPickup, at: [-8, 0]}")->Get<KnifeInGame>();
    }
};

TEST_F(KnifeInGameTest, TheHeroWhoTouchesItTriesTheWeaponAndTheLevelOffersNoOther) {
    const Ref<KnifeInGame> pickup = Lay();
    ASSERT_TRUE(pickup->node->IsActive());
    const int offered = pickup->knifeID;
    EXPECT_NE(offered, 0);
    EXPECT_EQ(pickup->knifeRenderer->image, pickup->knifeSprites[offered]);

    Named("fire")->SetPosition({-8, 0});
    driver.Step(2);
    EXPECT_FALSE(pickup->node->IsActive());
    EXPECT_EQ(GameConfig::SelectedWeapon, offered);
    EXPECT_EQ(GameConfig::LastSelectedWeapon, 0);
    EXPECT_EQ(GameConfig::NewSwordID, offered);
    EXPECT_TRUE(GameConfig::IsCollectedWeapon(offered));
    EXPECT_FALSE(GameConfig::IsUnlockedWeapon(offered));
    EXPECT_FALSE(Lay()->node->IsActive());
}

TEST_F(KnifeInGameTest, NoneIsOfferedDuringATrialOrWhenEveryWeaponIsOwned) {
    // Selecting weapon 5 without unlocking it makes a trial. Once all the default weapons are
    // unlocked, the second pickup hides because nothing is left to offer.
    GameConfig::SelectedWeapon = 5;
    EXPECT_FALSE(Lay()->node->IsActive());
    for (const int id : GameConfig::skinWeaponDefaults) GameConfig::UnlockWeapon(id);
    EXPECT_FALSE(Lay()->node->IsActive());
}

TEST_F(KnifeInGameTest, WeaponsOfferedLatelyAreSkipped) {
    std::set<int> offered;
    for (int i = 0; i < 6; ++i) {
        const Ref<KnifeInGame> pickup = Lay();
        offered.insert(pickup->knifeID);
        // The pickup goes untouched, so no trial starts and only the offer itself can keep an id
        // from coming up again.
        pickup->node->Destroy();
    }
    EXPECT_EQ(offered.size(), 6u);
}

}  // namespace
}  // namespace ember
