/*
 * Changes scenes through the masked loader, through components that load directly and by way of
 * the splash, and checks what is cleared and what is kept. Play runs script steps against the same
 * driver that the C++ lines move on, so times in the scripts and in driver.Wait add up. The last
 * two tests look at the pool that is kept across all scenes and at how its effects come back.
 */
#include "frame/events.h"
#include "frame/flow/kept_root.h"
#include "frame/flow/scene_mgr.h"
#include "frame/flow/transition_fx.h"
#include "frame/pool/pooling_manager.h"
#include "home/main_menu_manager.h"
#include "services/api.h"
#include "support/flow_test.h"

namespace ember {
namespace {

class SceneChange : public FlowTest {
protected:
    // The ASSERT ends this helper alone; the test that called it runs on.
    void AwaitOpenMask() {
        ASSERT_TRUE(driver.WaitUntil([] { return *TransitionFX::fadeDone; }));
    }
};

TEST_F(SceneChange, HappensBehindTheMaskAndClearsUpEvenWhilePaused) {
    Play("scene Blank");
    const Ref<SceneMgr> loader = SceneMgr::Instance();
    // With 100 seconds to live, the effect can only be ended by the scene change within this test.
    const Ref<Node> effect = PoolingManager::ShowVFX(NameItemPool::Boom, {}, 100);
    int heard = 0;
    RegisterListener(loader.Get(), EventID::UpdateCoin, [&] { ++heard; });
    Time::SetScale(0);

    loader->LoadSceneLevel(5);
    // The old scene still stands here, yet the loader's listener must already be deaf to events.
    PostEvent(nullptr, EventID::UpdateCoin);
    EXPECT_EQ(heard, 0);
    // Time is stopped by the scale of 0, so the mask has to close in unscaled time. The change
    // falls between 0.58 and 0.63 s, and at that point the mask is not yet open again.
    Play("wait 0.58 \n expect scene Blank");
    EXPECT_TRUE(loader->isLoading && effect->IsActive());

    Play("wait 0.05 \n expect scene Level_5");
    EXPECT_FALSE(loader->isLoading || effect->IsActive() || *TransitionFX::fadeDone);
    AwaitOpenMask();
}

TEST_F(SceneChange, EndsSlowMotionsShortPhysicsStep) {
    Play("scene Blank");
    SceneMgr::Instance()->LoadSceneLevel(1);
    // The hook writes the short step before every frame, so the 0.02 expected below must be put
    // back within the very frame that changes the scene.
    driver.beforeFrame = [] { Time::SetPhysicsStep(0.001f); };
    Play("until scene Level_1");
    EXPECT_EQ(Time::PhysicsStep(), 0.02f);
}

TEST_F(SceneChange, LevelsFollowTheRemoteOrderAsFarAsItReaches) {
    Play(R"(remote level_config_v141 {"ListLevel": [1, 2, 5]}
            level 3
            expect scene Level_5)");
    const Ref<SceneMgr> loader = SceneMgr::Instance();
    // The remote list has three entries: level 3 takes its third, scene 5, while level 100 lies
    // beyond it and keeps its own number.
    EXPECT_EQ(loader->GetLevelName(100), "Level_100");
    EXPECT_FALSE(*MainMenuManager::isHome);

    loader->LoadSceneLevel(101);
    Play("until scene Home");
    EXPECT_TRUE(*MainMenuManager::isHome);
    // Going home leaves the name of the last level that was loaded.
    EXPECT_EQ(loader->nameLevel, "Level_5");
}

TEST_F(SceneChange, ALevelWithoutASceneLeadsHome) {
    Play("scene Blank");
    // With this prefix the level's name has no scene behind it.
    SceneMgr::Instance()->nameSceneSLevel = "Missing_";
    SceneMgr::Instance()->LoadSceneLevel(1);
    Play("until scene Home");
}

TEST_F(SceneChange, TwoAtOnceEndInTheLaterSceneWithTheMaskOpen) {
    Play("scene Blank");
    int openings = 0;
    // This fade's callback must still run exactly once, although two loads follow it within 0.2 s.
    TransitionFX::Instance()->StartFade({SceneMgr::Instance().Get(), [&] { ++openings; }});
    SceneMgr::Instance()->LoadSceneLevel(1);
    driver.Wait(0.2);
    SceneMgr::Instance()->LoadSceneLevel(5);
    Play("wait 2 \n expect scene Level_5");
    EXPECT_FALSE(SceneMgr::Instance()->isLoading);
    EXPECT_EQ(openings, 1);
}

TEST_F(SceneChange, ComingBackToTheSplashMakesNoSecondKeptRoot) {
    Play("scene Blank");
    const Ref<API> hub = API::Instance();
    Build("join: {Canvas: {}, SplashController: {}, Button: {onClick: SplashController.DoJoinGame}}");
    Play("tap join \n until scene spl \n until scene Level_1");
    // Passing the splash again must not leave a second root, and the hub that stays has to be the
    // old one, since others may hold it.
    EXPECT_EQ(World::FindAll<PersistentRoot>().size(), 1u);
    EXPECT_EQ(API::Instance(), hub);
}

TEST_F(SceneChange, DirectLoadersGoWithoutTheMask) {
    Play("scene Level_1");
    Build("next: {LoadNextScene: {}}");
    Play("wait 1.9 \n expect scene Level_1 \n wait 0.2 \n expect scene Level_5");

    Build(
        "go: {Canvas: {}, GotoSceneButtonController: {GotoSceneName: Blank},"
        "     Button: {onClick: GotoSceneButtonController.OnButtonPressed}}");
    // 0.05 s is far too short for the mask, which takes about 0.6 s to close.
    Play("tap go \n wait 0.05 \n expect scene Blank");

    // The five-second loading wait must run on while game time stands still.
    Time::SetScale(0);
    Build("loading: {LoadingScenesControll: {NextScenes: Level_1}}");
    Play("wait 4.9 \n expect scene Blank \n wait 0.2 \n expect scene Level_1");
    EXPECT_TRUE(*TransitionFX::fadeDone);
}

TEST_F(SceneChange, TheKeptPoolHasEveryKind) {
    Play("scene Blank");
    const Ref<PoolingManager> pool = PoolingManager::Instance();
    // Relies on the kinds being numbered from 0 without gaps up to ExplosionBoom; a new last kind
    // has to be named here. Either list may hold a kind.
    for (int i = 0; i <= static_cast<int>(NameItemPool::ExplosionBoom); ++i) {
        const auto key = static_cast<NameItemPool>(i);
        EXPECT_TRUE(pool->GetVFX(key) || pool->GetObject(key)) << NameOf(key);
    }
    driver.Wait(1);
}

TEST_F(SceneChange, EffectsThatNoScriptTakesBackReturnToTheKeptPool) {
    using enum NameItemPool;
    Play("scene Blank");
    const Ref<PoolingManager> pool = PoolingManager::Instance();
    std::vector<Ref<Node>> shown;
    // PhutMau is asked for here and again below, because both GetObject and GetVFX must answer for
    // it.
    for (const auto key : {Jump, JumpDown, PhutMau, BloodEff}) shown.push_back(pool->GetObject(key));
    for (const auto key : {PhutMau, CollectWeaponIngameVFX, CoinItemCollectVFX, HeartItemCollectVFX,
                           MagnetItemCollectVFX, KeyChestItemCollectVFX}) {
        shown.push_back(pool->GetVFX(key));
    }
    // All ten have a life of one second: still shown at 0.9 s, gone at 1.1 s.
    driver.Wait(0.9);
    for (const Ref<Node>& effect : shown) ASSERT_TRUE(effect && effect->IsActive());
    driver.Wait(0.2);
    for (const Ref<Node>& effect : shown) EXPECT_FALSE(effect->IsActive()) << effect->name;
}

}  // namespace
}  // namespace ember
