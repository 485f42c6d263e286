/*
 * Takes a small pool through handing out copies, timed returns and a scene change. The fixture
 * builds it from text, and most tests then ask for copies, move time on with the driver and look
 * at which nodes are active. Switching a copy off is what makes it free for the next request.
 */
#include "frame/pool/pooling_manager.h"
#include "support/frame_test.h"

namespace ember {
namespace {

using enum NameItemPool;

struct PoolTest : FrameTest {
    PoolTest() {
        // ChangeScene would otherwise take the pool down with its scene.
        pool->node->KeepAcrossScenes();
        driver.Step();
    }

    Ref<PoolingManager> pool = Build(R"(
pool:
  PoolingManager:
    vfxPoolingInfo:
      - {nameItem: SmokeRuns, template: {scale: 2}, countStartSpawn: 2}
      - {nameItem: PhutMau, template: {DelayDespawVFX: {timeDelay: 1}}, itemType: OBJECT, countStartSpawn: 5}
    objectPoolingInfo:
      - {nameItem: Ghost, template: {tag: Ghost}, itemType: OBJECT, countStartSpawn: 1}
)")
                                   ->Get<PoolingManager>();
};

TEST_F(PoolTest, HandsOutFreeCopiesBeforeItMakesNewOnes) {
    const std::vector<Ref<Node>> warmed = pool->node->Children();
    // Two SmokeRuns and one Ghost make the three: PhutMau, an OBJECT listed among the effects, is
    // not warmed despite its count of 5.
    ASSERT_EQ(warmed.size(), 3u);
    EXPECT_FALSE(warmed[2]->IsActive());
    EXPECT_EQ(pool->GetObject(Ghost), warmed[2]);
    EXPECT_TRUE(warmed[2]->IsActive());

    const Ref<Node> made = pool->GetObject(Ghost);
    EXPECT_EQ(made->Path(), "pool/Ghost");
    EXPECT_NE(made, warmed[2]);
    made->SetActive(false);
    EXPECT_EQ(pool->GetObject(Ghost), made);
    EXPECT_FALSE(pool->GetVFX(Ghost));
    EXPECT_FALSE(PoolingManager::ShowVFX(Boom, {}, 1));
}

TEST_F(PoolTest, OldAndNewCopiesArePlacedAlike) {
    const Ref<Node> holder = Build("holder: {at: [5, 5], scale: 0.5}");
    // Two rounds use up the warmed copies and the third needs a new one. The place is in world
    // terms, whatever the holder's 5, 5, while the scale of 2 stays local under the holder's 0.5.
    for (int i = 0; i < 3; ++i) {
        const Ref<Node> copy = pool->GetVFX(SmokeRuns, Vec2{1, 2}, holder);
        EXPECT_EQ(copy->Parent(), holder);
        EXPECT_THAT(copy->Position(), IsAt(1, 2));
        EXPECT_THAT(copy->LocalScale(), IsAt(2, 2));
    }
    holder->Child(0)->SetActive(false);
    EXPECT_EQ(pool->GetVFX(SmokeRuns, Vec2{})->Parent(), pool->node);
}

TEST_F(PoolTest, ATimedReturnCountsGameTimeAndEndsWithItsUse) {
    const Ref<Node> puff = PoolingManager::ShowVFX(PhutMau, {}, 0.5f);
    Time::SetScale(0);
    driver.Wait(1);
    Time::SetScale(1);
    EXPECT_TRUE(puff->IsActive());
    driver.Wait(0.6);
    ASSERT_EQ(pool->GetVFX(PhutMau), puff);
    // The first use's own one-second return would fall due 0.4 s into this wait, as the second use
    // began at 0.6 s.
    driver.Wait(0.9);
    EXPECT_TRUE(puff->IsActive()) << "its own return from the first use must not end the second";
    driver.Wait(0.2);
    EXPECT_FALSE(puff->IsActive());
}

TEST_F(PoolTest, CopiesDieWithTheSceneThatTheyWereMovedIntoAndTheRestComeBack) {
    const Ref<Node> lost = pool->GetVFX(SmokeRuns, Vec2{}, World::Create("hero"));
    const Ref<Node> kept = pool->GetVFX(SmokeRuns);
    pool->DisableObjectWithTime(lost, 0);
    lost->SetActive(false);
    ChangeScene();
    EXPECT_FALSE(lost);
    EXPECT_TRUE(pool->GetVFX(SmokeRuns));

    // DisableAllObject has to drop this pending return, or it would switch off the copy that is in
    // use again.
    pool->DisableObjectWithTime(kept, 0.1f);
    pool->DisableAllObject();
    EXPECT_FALSE(kept->IsActive());
    kept->SetActive(true);
    driver.Wait(0.2);
    EXPECT_TRUE(kept->IsActive());
}

TEST_F(PoolTest, CompanionsEndTheirNodes) {
    const Ref<Node> hidden = Build("hidden: {DelaySetActive: {time: 1}}");
    const Ref<Node> gone = Build("gone: {DestroyMe: {aliveTime: 1}}");
    driver.Wait(0.9);
    EXPECT_TRUE(hidden->IsActive() && gone);
    driver.Wait(0.2);
    EXPECT_FALSE(hidden->IsActive() || gone);
}

}  // namespace
}  // namespace ember
