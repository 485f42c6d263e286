#include <sstream>

#include "engine/graphics/sprite.h"
#include "frame/events.h"
#include "frame/pool/pooling_manager.h"
#include "frame/profile/game_config.h"
#include "levels/flow/game_manager.h"
#include "levels/heroes/hero_controller.h"
#include "mechanisms/hazards/camera_bot.h"
#include "mechanisms/hazards/fire_and_blasts.h"
#include "platform/online/analytics.h"
#include "playtest/script.h"
#include "support/game_test.h"

namespace ember {
namespace {

/// The real game, with a small level for each kind of hazard laid over its own.
class HazardLevelTest : public GameTest {
protected:
    HazardLevelTest() : GameTest({.extraAssets = InSources("tests/levels/fixtures/hazards")}) {}

    void Play(const std::string& script) { playtest::ScriptRunner(driver, player, printed).Run(script); }
    /// How often a hero has died in that level since the game was launched.
    static long Deaths(int level) {
        return std::ranges::count(Analytics::Sent(), fmt::format("Lv_Failed{}", level),
                                  &AnalyticsEvent::name);
    }
    static bool Died(int level) { return Deaths(level) > 0; }
    static Node& Hero(bool isFire) {
        return *(isFire ? FireController::Instance()->node : IceController::Instance()->node);
    }
    static Ref<Node> Part(std::string_view mark, std::string_view part) { return Named(mark)->Find(part); }

    playtest::Player player{driver};
    std::ostringstream printed;
};

/// The spike box and the spike row: each hero hops over the box while its spikes are in, and runs over the
/// row behind the last spike of a round.
class SpikesLevelTest : public HazardLevelTest {
protected:
    SpikesLevelTest() { Play("level 21"); }

    bool SpikesIn() const { return Part("q", "block/top/spikes")->LocalPosition().y < -0.44f; }
    bool RowUp(int spike) const {
        return Part("v", fmt::format("spike{}/blade", spike))->LocalPosition().y > -0.25f;
    }
    /// Until the row's last spike has sunk again.
    void AfterTheRow() {
        ASSERT_TRUE(driver.WaitUntil([&] { return RowUp(2); }));
        ASSERT_TRUE(driver.WaitUntil([&] { return !RowUp(2); }));
    }
    void Cross() {
        Play("walk 1");
        ASSERT_TRUE(driver.WaitUntil([&] { return SpikesIn(); }));
        Play("leap 2 \n walk 3");
        AfterTheRow();
        Play("walk 4");
    }
};

TEST_F(SpikesLevelTest, BothHeroesPassTheBoxAndTheRowInTheirTime) {
    Cross();
    Play("walk R \n until button swap \n swap");
    Cross();
    Play("walk B \n until event Lv_Com21");
    EXPECT_FALSE(Died(21));
}

TEST_F(SpikesLevelTest, TheBoxsSpikesKillAHeroWhoWalksIntoThem) {
    Play("walk 1");
    ASSERT_TRUE(driver.WaitUntil([&] { return !SpikesIn(); }));
    Play("hold right \n wait 1 \n hold none");
    EXPECT_TRUE(Died(21));
}

TEST_F(SpikesLevelTest, ARisingSpikeOfTheRowKillsAHeroOnIt) {
    Play("walk 1");
    ASSERT_TRUE(driver.WaitUntil([&] { return SpikesIn(); }));
    Play("leap 2 \n walk 3");
    ASSERT_TRUE(driver.WaitUntil([&] { return RowUp(2); }));
    Play("hold right \n wait 0.5 \n hold none");
    EXPECT_TRUE(Died(21));
}

/// The spike column, the falling spike and the rock: the fire hero runs under the spike and the rock, which
/// fall behind him; the ice hero hops over the fallen rock.
class OverheadLevelTest : public HazardLevelTest {
protected:
    OverheadLevelTest() { Play("level 23"); }

    float ColumnLength() const { return Part("y", "column/rod")->Size().y; }
    void PassTheColumn() {
        Play("walk 1");
        ASSERT_TRUE(driver.WaitUntil([&] { return ColumnLength() < 0.6f; }));
        Play("walk 2");
    }
};

TEST_F(OverheadLevelTest, BothHeroesPassUnderTheColumnTheSpikeAndTheRock) {
    PassTheColumn();
    Play("walk 6");
    EXPECT_FALSE(Part("u", "spike"));
    Play("walk R \n until button swap \n swap");
    PassTheColumn();
    ASSERT_TRUE(driver.WaitUntil([&] { return Part("r", "rock")->Position().y < 2.7f; }));
    Play("walk 7 \n leap 6 \n walk B \n until event Lv_Com23");
    EXPECT_FALSE(Died(23));
}

TEST_F(OverheadLevelTest, EachKillsAHeroWhoStaysUnderIt) {
    struct Case {
        const char* under;
        const char* script;
    };
    const Case cases[] = {
        {"the spike", "walk 3 \n wait 2"},
        {"the rock", "walk 5 \n wait 3"},
    };
    for (const Case& each : cases) {
        if (each.under != cases[0].under) Play("quit \n level 23");
        const long deaths = Deaths(23);
        PassTheColumn();
        Play(each.script);
        EXPECT_EQ(Deaths(23), deaths + 1) << each.under;
    }
    Play("quit \n level 23 \n walk 1");
    const long deaths = Deaths(23);
    ASSERT_TRUE(driver.WaitUntil([&] { return ColumnLength() > 2.3f; }));
    Play("hold right \n wait 0.5 \n hold none");
    EXPECT_EQ(Deaths(23), deaths + 1) << "the column";
}

/// The loop saw and the saw on its track: each hero walks under the loop while its saw goes up the far side,
/// and jumps over the other as it comes at him.
class SawsLevelTest : public HazardLevelTest {
protected:
    SawsLevelTest() { Play("level 25"); }

    static Vec2 LoopSaw() { return Part("e", "saw")->Position(); }
    static Vec2 TrackSaw() { return Part("a", "saw")->Position(); }
    /// Until the saw on its track comes back towards the heroes from near its far end.
    void UntilTheTrackSawComesBack() {
        float last = TrackSaw().x;
        ASSERT_TRUE(driver.WaitUntil(
            [&] { return TrackSaw().x < 28 && TrackSaw().x < std::exchange(last, TrackSaw().x); }));
    }
    void Cross() {
        Play("walk 2");
        ASSERT_TRUE(driver.WaitUntil([&] { return LoopSaw().x > 18 && LoopSaw().y < 2.7f; }));
        Play("walk 3 \n walk 4");
        UntilTheTrackSawComesBack();
        Play("leap 5");
    }
};

TEST_F(SawsLevelTest, BothHeroesPassTheLoopAndJumpTheSawOnItsTrack) {
    Cross();
    Play("walk R \n until button swap \n swap");
    Cross();
    Play("walk B \n until event Lv_Com25");
    EXPECT_FALSE(Died(25));
}

TEST_F(SawsLevelTest, EachSawKillsAHeroWhoRunsIntoIt) {
    Play("walk 2");
    ASSERT_TRUE(driver.WaitUntil([&] { return LoopSaw().x < 17 && LoopSaw().y < 4.2f; }));
    Play("hold right \n wait 0.8 \n hold none");
    EXPECT_EQ(Deaths(25), 1);
    Play("quit \n level 25");
    Cross();
    Play("walk R \n until button swap \n swap \n walk 2");
    ASSERT_TRUE(driver.WaitUntil([&] { return LoopSaw().x > 18 && LoopSaw().y < 2.7f; }));
    Play("walk 3 \n walk 4");
    ASSERT_TRUE(driver.WaitUntil([&] { return TrackSaw().x < 25.5f; }));
    Play("hold right \n wait 0.8 \n hold none");
    EXPECT_EQ(Deaths(25), 1);
}

TEST_F(SawsLevelTest, ASawKillsTheHeroWhoIsNotSteeredAndShowsHisBloodInTheChosenColour) {
    Node& ice = Hero(false);
    ice.SetPosition({27.5f, 2.02f});
    ASSERT_TRUE(driver.WaitUntil([] { return IceController::Instance()->isDead; }, 4));
    EXPECT_TRUE(GameManager::Instance()->fire);
    const Vec2 victim = ice.Position();
    const std::vector<Ref<Node>> blood = PoolingManager::Instance()->node->Children();
    EXPECT_TRUE(std::ranges::any_of(blood, [&](const Ref<Node>& each) {
        return each->name == "BloodEff" && each->IsActiveInScene() &&
               Distance(each->Position(), victim + Vec2{0, 0.6f}) < 0.001f;
    }));
    const Sprite& look = *Part("a", "saw")->Get<Sprite>();
    EXPECT_EQ(look.image, Picture("hazards/saw-bloody:red"));
    GameConfig::ModeBlood = true;
    PostEvent(nullptr, EventID::ChangeBloodMode);
    EXPECT_EQ(look.image, Picture("hazards/saw-bloody:green"));
    EXPECT_EQ(Part("e", "saw")->Get<Sprite>()->image, Picture("hazards/saw"));
}

/// The torch and the bomb: the fire hero walks through the torch's fire, and the ice hero only once it is
/// out; both jump the pit at whose foot the bomb lies.
class BlastLevelTest : public HazardLevelTest {
protected:
    BlastLevelTest() { Play("level 27"); }

    static bool Burning() { return Part("t", "fire")->IsActive(); }
};

TEST_F(BlastLevelTest, TheFireHeroWalksThroughTheFireAndTheIceHeroWaitsTillItIsOut) {
    Play("walk 1");
    ASSERT_TRUE(Burning());
    Play("walk 2 \n walk 3 \n leap 4 \n walk R \n until button swap \n swap \n walk 1");
    ASSERT_TRUE(driver.WaitUntil([] { return !Burning(); }));
    Play("walk 2 \n walk 3 \n leap 4 \n walk B \n until event Lv_Com27");
    EXPECT_FALSE(Died(27));
    EXPECT_FALSE(Part("o", "bomb")->Get<Bomb>()->isExploy);
}

TEST_F(BlastLevelTest, TheFireBurnsTheIceHeroAndTheBombBlowsUpWhoeverFallsOntoIt) {
    Play("swap \n walk 1");
    ASSERT_TRUE(driver.WaitUntil([] { return Burning(); }));
    Play("hold right \n wait 0.8 \n hold none");
    EXPECT_EQ(Deaths(27), 1);
    Play("quit \n level 27 \n walk 3 \n hold right \n wait 0.4 \n hold none \n wait 0.5");
    EXPECT_TRUE(Part("o", "bomb")->Get<Bomb>()->isExploy);
    EXPECT_EQ(Deaths(27), 1);
}

/// The security camera and the falling foe: each hero runs under the camera while it looks the other way,
/// and under the foe, which drops behind him.
class WatchedLevelTest : public HazardLevelTest {
protected:
    WatchedLevelTest() { Play("level 29"); }

    static float Gaze() { return Part("z", "head")->LocalRotation(); }
    /// Past the camera, while it looks away to the left or is about to, to `mark`.
    void Cross(std::string_view mark = "6") {
        Play("walk 2");
        ASSERT_TRUE(
            driver.WaitUntil([] { return Gaze() < 40 && Named<CameraBotController>("z")->chieu == 1; }));
        Play(fmt::format("walk 4 \n walk {}", mark));
    }
};

TEST_F(WatchedLevelTest, BothHeroesPassWhileTheCameraLooksAwayAndTheFoeDropsBehind) {
    const Ref<Node> foe = Named("g");
    Cross();
    ASSERT_TRUE(driver.WaitUntil([&] { return !foe; }, 5));
    Play("walk R \n until button swap \n swap");
    Cross();
    Play("walk B \n until event Lv_Com29");
    EXPECT_FALSE(Died(29));
}

TEST_F(WatchedLevelTest, TheGazeAndTheFoeKillWhoeverStaysUnderThem) {
    Play("walk 2 \n hold right \n wait 0.8 \n hold none \n wait 5");
    EXPECT_EQ(Deaths(29), 1);
    Play("quit \n level 29");
    Cross("5");
    Play("wait 3");
    EXPECT_EQ(Deaths(29), 1);
}

/// The turning cross and the pinwheel: each hero jumps onto a platform of the cross as it rises out of the
/// ooze, rides it over, steps off onto the far bank, and pushes his way past the pinwheel.
class TurningLevelTest : public HazardLevelTest {
protected:
    TurningLevelTest() { Play("level 31"); }

    /// A platform whose place on the wheel, in degrees from the right of the hub, is between `from` and `to`.
    static Ref<Node> PlatformAt(float from, float to) {
        const Vec2 hub = Part("+", "cross")->Position();
        for (int i = 0; i < 4; ++i) {
            const Ref<Node> platform = Part("+", fmt::format("platform{}", i));
            float angle = (platform->Position() - hub).Angle();
            if (angle < 0) angle += 360;
            if (angle >= from && angle <= to) return platform;
        }
        return nullptr;
    }
    void Cross(bool isFire) {
        Play("walk 2");
        ASSERT_TRUE(driver.WaitUntil([] { return bool(PlatformAt(235, 245)); }));
        const Ref<Node> platform = PlatformAt(235, 245);
        Play("hold right \n jump \n wait 0.3 \n hold none \n wait 0.5");
        ASSERT_TRUE(Hero(isFire).IsWithin(*platform));
        ASSERT_TRUE(driver.WaitUntil([&] { return PlatformAt(325, 335) == platform; }, 15));
        Play("hold right \n wait 0.8 \n hold none \n walk 4 \n walk 5");
    }
};

TEST_F(TurningLevelTest, BothHeroesRideTheCrossOverTheOozeAndPushThePinwheelRound) {
    Cross(true);
    EXPECT_GT(std::abs(Part("p", "wheel")->Rotation()), 10);
    Play("walk R \n until button swap \n swap");
    Cross(false);
    Play("walk B \n until event Lv_Com31");
    EXPECT_FALSE(Died(31));
}

TEST_F(TurningLevelTest, AHeroWhoMissesThePlatformsFallsIntoTheOoze) {
    Play("walk 2 \n hold right \n wait 0.6 \n hold none \n wait 0.5");
    EXPECT_EQ(Deaths(31), 1);
}

}  // namespace
}  // namespace ember
