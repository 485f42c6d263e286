/*
 * Checks the blood, head and ghost effects of a kill by taking them from the object pool, stepping
 * the game frame by frame and reading sprites, layers and colours off the pooled nodes.
 * KillEffectsTest gives the tests a pooled piece and a counter of blood bursts, and HeadTest runs
 * one check over a table of head kinds. Pooled nodes outlive a single use, so state left on a
 * piece is what the reuse test looks at.
 */
#include "levels/combat/kill_effects.h"

#include "engine/graphics/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "frame/events.h"
#include "frame/pool/pooling_manager.h"
#include "frame/profile/game_config.h"
#include "support/foe_scene.h"

namespace ember {
namespace {

struct KillEffectsTest : FoeSceneTest {
    static Ref<EffDeath> Piece() {
        return PoolingManager::Instance()->GetObject(NameItemPool::EffDeath, Vec2{0, 1})->Get<EffDeath>();
    }

    /// How many times a blood burst comes out of the pool within that time.
    int BurstsWithin(double seconds) {
        std::set<const Node*> shown;
        int bursts = 0;
        // At 60 frames a second, 8 seconds come to 480 looks. Each look comes before its step, so
        // a burst already out at the call is counted too.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            std::set<const Node*> now;
            for (const Ref<Node>& copy : Named("pool")->Children()) {
                if (copy->name == "BloodEff" && copy->IsActive()) now.insert(copy.Get());
            }
            // A copy counts only if it was not active one frame earlier, so a burst that shows for
            // thirty frames adds 1, and the same pooled node adds another 1 when it comes back
            // after a hidden frame.
            for (const Node* copy : now) bursts += !shown.contains(copy);
            shown = now;
            driver.Step();
        }
        return bursts;
    }
};

TEST_F(KillEffectsTest, AHeadShedsSixBurstsOfBloodAndAZombiesNone) {
    Piece()->AddFore({0, 6}, true, false, false, 1);
    EXPECT_EQ(BurstsWithin(8), 6);
    Piece()->AddFore({0, 6}, false, false, true, 3);
    EXPECT_EQ(BurstsWithin(3), 0);
}

// The four flags choose the call and its arguments, and the two strings are the pictures expected
// before and after the blood setting changes. A zombie's head expects the same picture twice.
struct Head {
    bool isFire, isPolice, isZombie, forRuns;
    std::string green, red;
};

void PrintTo(const Head& head, std::ostream* out) { *out << head.green; }

struct HeadTest : KillEffectsTest, testing::WithParamInterface<Head> {};

TEST_P(HeadTest, EachHeadFollowsTheBloodSetting) {
    const Head& head = GetParam();
    const Ref<EffDeath> piece = Piece();
    if (head.forRuns) piece->AddForeModeTsunami({1, 5}, head.isFire);
    else piece->AddFore({1, 5}, head.isFire, head.isPolice, head.isZombie, 2);
    EXPECT_EQ(piece->spriteRenderer->image.Name(), head.green);
    // The event carries no value, so the setting must be stored before it is posted.
    GameConfig::ModeBlood = false;
    PostEvent(nullptr, EventID::ChangeBloodMode);
    EXPECT_EQ(piece->spriteRenderer->image.Name(), head.red);
}

INSTANTIATE_TEST_SUITE_P(
    Heads, HeadTest,
    testing::Values(Head{true, false, false, false, "effects/head_red:green", "effects/head_red:red"},
                    Head{false, false, false, false, "effects/head_blue:green", "effects/head_blue:red"},
                    Head{false, true, false, false, "effects/head_guard:green", "effects/head_guard:red"},
                    Head{false, false, true, false, "effects/head_zombie2", "effects/head_zombie2"},
                    Head{false, false, false, true, "effects/head_blue:green", "effects/head_blue:red"}));

TEST_F(KillEffectsTest, AHeadDrawnBehindWaterComesBackInFrontWhenItIsNextUsed) {
    const Ref<EffDeath> piece = Piece();
    piece->SetLayerInWater();
    EXPECT_EQ(piece->spriteRenderer->sortingLayer, SortingLayer::Named("Door"));
    // Switching the node off frees it for the pool. The next Piece() must return this same object,
    // which proves that the layer and order below were reset by the reuse and not by a fresh copy.
    piece->node->SetActive(false);
    EXPECT_EQ(Piece(), piece);
    EXPECT_EQ(piece->spriteRenderer->sortingLayer, SortingLayer::Named("Ground"));
    EXPECT_EQ(piece->spriteRenderer->order, 11);
}

TEST_F(KillEffectsTest, TheGhostFadesInRisesAndGoesOrEndsEarly) {
    const Ref<Node> ghost = PoolingManager::Instance()->GetObject(NameItemPool::Ghost, Vec2{});
    const Ref<GhostController> controller = ghost->Get<GhostController>();
    const Ref<Skeleton> figure = controller->mySkeleton;
    // With false the ghost runs its full course: clear at 0 s, nearly solid at 0.4 s, faded again
    // at 0.9 s and switched off by 1.6 s. With true, further down, it is gone within 0.6 s.
    controller->SetWithEnable(false);
    EXPECT_EQ(figure->color.a, 0);
    driver.Wait(0.4);
    EXPECT_GT(figure->color.a, 0.8f);
    driver.Wait(0.5);
    EXPECT_LT(figure->color.a, 0.1f);
    EXPECT_GT(figure->node->Position().y, 1) << "it rises";
    driver.Wait(0.7);
    EXPECT_FALSE(ghost->IsActive());

    ghost->SetActive(true);
    controller->SetWithEnable(true);
    driver.Wait(0.6);
    EXPECT_FALSE(ghost->IsActive());
}

}  // namespace
}  // namespace ember
