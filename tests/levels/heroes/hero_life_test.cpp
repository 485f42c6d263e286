/*
 * Follows heroes through death and return: paid with a heart, free, by the revive page and its ad,
 * or after a win. Listeners count the death and revival events, and a time scale of 0 shows that
 * the page is holding the level. Delays are pinned by two checks, one shortly before and one
 * shortly after the moment. Tests that set no hearts count on starting with one.
 */
#include "engine/audio/audio.h"
#include "engine/graphics/particle_emitter.h"
#include "frame/events.h"
#include "frame/profile/game_config.h"
#include "levels/flow/game_manager.h"
#include "levels/flow/level_frame.h"
#include "levels/heroes/hero_test.h"
#include "services/api.h"

namespace ember {
namespace {

struct HeroLife : HeroTest {
    HeroLife() {
        Release();
        for (const EventID event : {EventID::PlayerDead, EventID::RevivePlayer}) {
            // The event is captured by value because the loop variable is gone when the listener
            // runs. The listener also writes to this fixture through `this`.
            RegisterListener(GameManager::Instance().Get(), event, [this, event] { ++heard[event]; });
        }
    }

    static FireController& FireHero() { return *FireController::Instance(); }
    static IceController& IceHero() { return *IceController::Instance(); }
    static int Sounded(std::string_view name) {
        return static_cast<int>(std::ranges::count(Audio::Played(), name));
    }
    static void SetAlwaysRevivePopup(bool on) { API::Instance()->levelRemote.AlwaysRevivePopup = on; }

    // Reading an event that was never heard adds it with a count of 0, so a check for 0 needs no
    // entry beforehand.
    std::map<EventID, int> heard;
};

TEST_F(HeroLife, TwoDeadlyTouchesKillHimOnceAndAHeartBringsHimBackWhereHeSetOut) {
    Build("water: {tag: watter, at: [8, 0.6], BoxCollider: {size: [1, 1.2], trigger: true}}");
    // It covers exactly the same space as the water, so both deadly touches come together, yet one
    // death sound and one event are allowed.
    Build("ooze: {tag: black, at: [8, 0.6], BoxCollider: {size: [1, 1.2], trigger: true}}");
    Fire()->SetPosition({8, kStandingHeight});
    driver.Step(2);
    ASSERT_TRUE(FireHero().isDead);
    EXPECT_EQ(Sounded("Die"), 1);
    EXPECT_EQ(heard[EventID::PlayerDead], 1);

    // He returns between 1.7 and 1.85 seconds after these first frames, at x 2 and not at 8 where
    // he died.
    driver.Wait(1.7);
    EXPECT_TRUE(FireHero().isDead);
    driver.Wait(0.15);
    EXPECT_FALSE(FireHero().isDead);
    EXPECT_THAT(Fire()->Position(), IsAt(2, kStandingHeight, 0.02f));
    EXPECT_EQ(GameConfig::Heart.Get(), 0);
    EXPECT_EQ(heard[EventID::RevivePlayer], 1);

    player.Hold(Key::Right);
    driver.Wait(0.4);
    EXPECT_NEAR(Fire()->Position().x, 2, 0.01f) << "he stands still for half a second";
    driver.Wait(0.3);
    EXPECT_GT(Fire()->Position().x, 2.5f);
}

TEST_F(HeroLife, TwoDeathsCloseTogetherShareTheLastHeart) {
    IceHero().DeadIce();
    // The second death comes while the first hero is still waiting to return, so one heart has to
    // serve both and the count ends at 0, not below.
    driver.Wait(0.5);
    FireHero().DeadFire();
    driver.Wait(2.5);
    EXPECT_FALSE(IceHero().isDead);
    EXPECT_FALSE(FireHero().isDead);
    EXPECT_EQ(GameConfig::Heart.Get(), 0);
}

TEST_F(HeroLife, WithoutHeartsHeComesBackForFreeUnlessTheRecordsAskForThePage) {
    GameConfig::Heart = 0;
    // The free return must be tried first: with the page he stays dead and the level stands still,
    // which would spoil a second round.
    for (const bool alwaysPage : {false, true}) {
        SetAlwaysRevivePopup(alwaysPage);
        FireHero().DeadFire();
        driver.Wait(2.5);
        EXPECT_EQ(FireHero().isDead, alwaysPage);
        EXPECT_EQ(Time::Scale(), alwaysPage ? 0 : 1);
    }
}

TEST_F(HeroLife, AChoiceThatFallsDueAfterTheAdsRevivalLeavesHimAlone) {
    for (const float hearts : {0.0f, 1.0f}) {
        SCOPED_TRACE(hearts);
        GameConfig::Heart = hearts;
        SetAlwaysRevivePopup(true);
        heard.clear();
        FireHero().DeadFire();
        // The ad has to come before the choice does. Without hearts the page opens within a
        // fraction of a second, so the wait is only 0.1; with a heart he would return after almost
        // two seconds, so 0.5 is still early.
        driver.Wait(hearts > 0 ? 0.5 : 0.1);
        FireHero().ReviveDelayWithAds();
        driver.Wait(2.5);
        EXPECT_FALSE(FireHero().isDead);
        EXPECT_EQ(Time::Scale(), 1);
        // A second revival from the overdue choice would make this 2, and a heart spent on it
        // would show in the next check.
        EXPECT_EQ(heard[EventID::RevivePlayer], 1);
        EXPECT_EQ(GameConfig::Heart.Get(), hearts);
    }
}

TEST_F(HeroLife, AtHisCheckPointWithoutHeartsTheLevelStopsAndTheAdBringsHimBackThere) {
    GameConfig::Heart = 0;
    Build("flag: {use: CheckPoint, at: [6, 0]}");
    Fire()->SetPosition({6, kStandingHeight});
    driver.Step(2);
    ASSERT_TRUE(LevelManager::Instance()->IsHadCheckPoint(true));
    // He dies away from the flag, so a return to 6 can be mistaken neither for the place of his
    // death nor for his start at 2.
    Fire()->SetPosition({10, kStandingHeight});
    driver.Step();
    FireHero().DeadFire();
    driver.Wait(0.25);
    EXPECT_EQ(Time::Scale(), 1);
    driver.Wait(0.1);
    EXPECT_EQ(Time::Scale(), 0) << "the revive page holds the level";

    FireHero().ReviveDelayWithAds();
    // Checked before any frame runs: the call itself has to set time going again.
    EXPECT_EQ(Time::Scale(), 1);
    driver.Step();
    EXPECT_GT(Named<ParticleEmitter>("reviveParticleRed")->ParticleCount(), 0u) << "at once";
    // With the frame above, these checks put his return at about 1.5 seconds after the ad.
    driver.Wait(1.4);
    EXPECT_TRUE(FireHero().isDead);
    driver.Wait(0.15);
    EXPECT_FALSE(FireHero().isDead);
    EXPECT_THAT(Fire()->Position(), IsAt(6, kStandingHeight, 0.02f));
    EXPECT_EQ(heard[EventID::RevivePlayer], 1);
}

TEST_F(HeroLife, OneWhoComesBackAfterTheWinJoinsTheShowAndTheControlsStayAway) {
    FireHero().DeadFire();
    driver.Wait(0.5);
    // Both heroes win while the fire hero is still dead, half a second into his wait to return.
    for (auto* hero : std::initializer_list<Hero*>{&FireHero(), &IceHero()}) {
        hero->OpenDoorrr();
        hero->SetWinAnimation(0, 0);
    }
    // Two seconds after his death the revival is over. He is visible again, but the held key must
    // not move him.
    driver.Wait(1.5);
    ASSERT_FALSE(FireHero().isDead);
    EXPECT_TRUE(Fire()->GetBelow<Skeleton>()->IsEnabled());
    EXPECT_EQ(heard[EventID::RevivePlayer], 0) << "the HUD keeps its controls hidden";
    player.Hold(Key::Right);
    driver.Wait(1);
    EXPECT_NEAR(Fire()->Position().x, 2, 0.01f);
}

TEST_F(HeroLife, NothingHarmsAHeroWhoHasWon) {
    FireHero().OpenDoorrr();
    FireHero().SetWinAnimation(0, 0);
    // The ooze is built right where he stands, and the blast follows, so both kinds of harm are
    // tried after the win.
    Build("ooze: {tag: black, at: [2, 0.6], BoxCollider: {size: [1, 1.2], trigger: true}}");
    driver.Step(2);
    FireHero().ExploreBoom();
    driver.Wait(2);
    EXPECT_FALSE(FireHero().isDead);
    EXPECT_EQ(heard[EventID::PlayerDead], 0);
    EXPECT_EQ(GameConfig::Heart.Get(), 1) << "the win costs no heart";
}

TEST_F(HeroLife, ABlastCostsThePairOneHeartOrElseOpensThePage) {
    GameConfig::Heart = 2;
    FireHero().ExploreBoom();
    // Both are blown up, but of two hearts only one may go, and a blast paid with a heart sends no
    // death event.
    IceHero().ExploreBoom();
    driver.Wait(2.6);
    EXPECT_FALSE(FireHero().isDead);
    EXPECT_FALSE(IceHero().isDead);
    EXPECT_EQ(GameConfig::Heart.Get(), 1);
    EXPECT_EQ(heard[EventID::PlayerDead], 0);

    GameConfig::Heart = 0;
    // With no heart left, the same blast is reported as a death and the level is stopped.
    FireHero().ExploreBoom();
    driver.Wait(1.1);
    EXPECT_EQ(heard[EventID::PlayerDead], 1);
    EXPECT_EQ(Time::Scale(), 0);
}

}  // namespace
}  // namespace ember
