/*
 * Checks fighters and labels in a live battle: upgrades that overlap while the strength label is
 * still counting, which fighters of the last wave fall in a defeat, and where a hero's hit effect
 * appears. The player's strength and the hit effect are read right after the call, while the label
 * needs time to catch up.
 */
#include "engine/graphics/label.h"
#include "frame/pool/pooling_manager.h"
#include "modes/clash/clash_test.h"

namespace ember {
namespace {

using namespace GameConfig;

TEST_F(ClashTest, TwoUpgradesHalfASecondApartCountOnToBothAmounts) {
    Enter();
    const Ref<DisplayStrengthController> label = Battle()->playerInfo.displayStrengthController;
    const int first = ClashModeCharacterCurrentStrengthUpgrade;
    Battle()->UpgradeCharacterStrength();
    driver.Wait(0.5);
    EXPECT_GT(label->currentValueStrength, 5);
    EXPECT_LT(label->currentValueStrength, 5 + first);
    const int second = ClashModeCharacterCurrentStrengthUpgrade;
    Battle()->UpgradeCharacterStrength();
    EXPECT_EQ(Battle()->playerInfo.strengthOfPlayer, 5 + first + second);
    // Allows 0.1 s for each point of both amounts and a second to settle; two amounts of 10 would
    // wait 3 s.
    driver.Wait(0.1f * static_cast<float>(first + second) + 1);
    EXPECT_EQ(label->currentValueStrength, 5 + first + second);
    EXPECT_EQ(label->strengthText->PlainText(), std::to_string(5 + first + second));
    EXPECT_FLOAT_EQ(label->node->LocalScale().x, 1);
}

TEST_F(ClashTest, TheFollowersFallByThemselvesAndTheBossWaitsForTheDecision) {
    Enter();
    FightToTheEnd();
    const WaveInfo& last = Battle()->listWaveSpawn.back();
    ASSERT_TRUE(ClashModeGameManager::Instance()->isLose);
    for (const auto& creep : last.listCreep) EXPECT_TRUE(creep->isDead);
    EXPECT_FALSE(last.listBoss.front()->isDead);
}

TEST_F(ClashTest, AHeroFacingLeftStrikesOneAndAHalfToItsLeft) {
    Enter();
    const Ref<ClashModeCharacterRedController> red = Battle()->playerInfo.characterRedControl;
    for (const float facing : {1.f, -1.f}) {
        SCOPED_TRACE(facing);
        red->node->SetLocalScale({facing, 1});
        red->SetEffectAttack();
        const Vec2 at = red->node->Position();
        bool found = false;
        for (const Ref<Node>& copy : PoolingManager::Instance()->node->Children()) {
            // No time passes between the two facings, so the first effect may still be active;
            // only the place, 1.5 to the faced side and 1 up, tells them apart.
            if (copy->IsActive() && copy->name == NameOf(NameItemPool::WeaponHit))
                found = found || Distance(copy->Position(), at + Vec2{1.5f * facing, 1}) < 0.01f;
        }
        EXPECT_TRUE(found);
    }
}

}  // namespace
}  // namespace ember
