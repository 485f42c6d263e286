#include "mechanisms/hazards/falling_rock.h"

#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "support/game_test.h"

namespace ember {
namespace {

/// A rock from the real template over a floor, and something tagged like a hero to walk under it.
class FallingRockTest : public GameTest {
protected:
    void Make(float above) {
        Build(fmt::format(R"(
audio: {{use: AudioManager}}
floor: {{layer: Ground, at: [0, -0.5], BoxCollider: {{size: [20, 1]}}}}
trap: {{use: FallingRock, with: {{reach: 4, tremble: 1}}, at: [0, {}]}}
walker: {{tag: PlayerIce, at: [-3, 0.6], Body: {{type: Kinematic}}, BoxCollider: {{size: [0.6, 1.2]}}}}
)",
                          above));
        rock = Named("trap")->Find("rock");
    }

    static void Walk(float x) { Named("walker")->SetPosition({x, 0.6f}); }
    static long Thuds() { return std::ranges::count(Audio::Played(), "FallingRock"); }

    Ref<Node> rock;
};

TEST_F(FallingRockTest, TremblesOnceAHeroPassesUnderItAndFallsAfterward) {
    Make(3);
    const Vec2 perch = rock->Position();
    Walk(0);
    driver.Wait(0.9);
    EXPECT_EQ(rock->Get<Body>()->type, BodyType::Static);
    EXPECT_FALSE(rock->Find("underside")->IsActive());
    EXPECT_FALSE(Named("trap")->Find("sight")->IsActive());
    driver.Wait(0.2);
    EXPECT_EQ(rock->Get<Body>()->type, BodyType::Dynamic);
    EXPECT_TRUE(rock->Find("underside")->IsActive());
    Walk(-3);
    driver.Wait(1.5);
    EXPECT_LT(rock->Position().y, perch.y - 2);
}

TEST_F(FallingRockTest, IsHeardOnTheGroundOnlyOnceItHasFallenForAFifthOfASecond) {
    // From high up it lands after the first fifth of a second; from just over the floor, before it.
    for (const auto& [above, thuds] : {std::pair{3.0f, 1}, std::pair{0.37f, 0}}) {
        Make(above);
        const long before = Thuds();
        Walk(0);
        driver.Wait(0.2);
        Walk(-3);
        driver.Wait(2.5);
        EXPECT_EQ(Thuds() - before, thuds) << above;
        EXPECT_FALSE(rock->Find("landing")->IsActive()) << above;
        for (const char* name : {"audio", "floor", "trap", "walker"}) Named(name)->Destroy();
        driver.Step();
    }
}

}  // namespace
}  // namespace ember
