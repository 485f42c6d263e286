/*
 * Drives the heroes through real input and checks how they run, jump, fall and land, frame by
 * frame. The fixture's constructor runs Release, so a test body starts once the entrance is over.
 * A test then places a hero or holds a key, steps the driver and reads his position, speed and
 * animation. Input acts in the steps that follow it, so it matters whether a loop samples before
 * or after Step.
 */
#include "engine/audio/audio.h"
#include "engine/input/axes.h"
#include "engine/input/input.h"
#include "levels/flow/game_manager.h"
#include "levels/heroes/hero_test.h"

namespace ember {
namespace {

struct HeroMotion : HeroTest {
    HeroMotion() { Release(); }

    /// Jumps begun within some seconds, and the most frames that he stood on the ground between two of them.
    std::pair<int, int> JumpsWithin(double seconds) {
        int jumps = 0;
        int framesOnGround = 0;
        int longestOnGround = 0;
        bool isUp = false;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            const float height = Fire()->Position().y - kStandingHeight;
            // Two thresholds keep a wobble near the floor from counting as a jump: at a height of
            // 0.1 he is neither on the ground nor newly up. isUp stays set until he is back under
            // 0.01, so one flight counts once.
            if (height < 0.01f) {
                isUp = false;
                ++framesOnGround;
            } else if (height > 0.2f && !std::exchange(isUp, true)) {
                if (++jumps > 1) longestOnGround = std::max(longestOnGround, framesOnGround);
                framesOnGround = 0;
            }
            driver.Step();
        }
        return {jumps, longestOnGround};
    }
};

TEST_F(HeroMotion, RunsFiveUnitsASecondAndJumpsTwoAndAHalfHighForUnderASecond) {
    const Ref<Node> fire = Fire();
    player.Hold(Key::Right);
    driver.Step(2);
    EXPECT_GT(Speed(fire).x, 4.5f) << "he answers within two frames";
    driver.Wait(1);
    const float startX = fire->Position().x;
    driver.Wait(1);
    EXPECT_NEAR(fire->Position().x - startX, 5, 0.1f);
    EXPECT_EQ(Playing(fire), "Basic/run");
    // The place he is drawn at is checked frame by frame, since an average over a second would
    // hide a stutter.
    for (int frame = 0; frame < 12; ++frame) {
        const float drawn = fire->DrawnToWorld().origin.x;
        driver.Step();
        EXPECT_NEAR(fire->DrawnToWorld().origin.x - drawn, 5 * playtest::Driver::kFrameTime, 0.002f)
            << "he glides, frame " << frame;
    }

    player.Hold(std::nullopt);
    driver.Wait(0.5);
    player.Press(Key::Jump);
    float top = 0;
    int framesUp = 0;
    // framesUp == 0 lets the loop start while he still stands. After that it ends at the first
    // frame that finds him within 0.01 of the floor, and the limit of 120 frames stops a test in
    // which he never comes down.
    while (framesUp == 0 || fire->Position().y > kStandingHeight + 0.01f) {
        top = std::max(top, fire->Position().y);
        if (Speed(fire).y > 0) {
            EXPECT_EQ(Playing(fire), "Basic/jump_up") << "at " << framesUp;
        }
        driver.Step();
        ASSERT_LT(++framesUp, 120);
    }
    EXPECT_NEAR(top - kStandingHeight, 2.5f, 0.1f);
    EXPECT_NEAR(framesUp / 60.0, 0.85, 0.05);
}

TEST_F(HeroMotion, OnePressIsOneJumpAndAHeldButtonJumpsAgainOnLanding) {
    player.Press(Key::Jump);
    EXPECT_EQ(JumpsWithin(2).first, 1);
    EXPECT_EQ(std::ranges::count(Audio::Played(), "JumpIce"), 1);

    Input::KeyDown(Key::Jump);
    const auto [takeOffs, longestOnGround] = JumpsWithin(3);
    Input::KeyUp(Key::Jump);
    // With about 0.85 s to a jump he takes off at roughly 0, 0.85, 1.7 and 2.55 s; a fifth would
    // come after the 3 s.
    EXPECT_EQ(takeOffs, 4);
    EXPECT_LE(longestOnGround, 3) << "he jumps again in the first physics step on the ground";
}

TEST_F(HeroMotion, ClearsAGapOfThreeAtARunAndLandsOnTheFarSide) {
    const Ref<Node> fire = Fire();
    fire->SetPosition({14, kStandingHeight});
    player.Hold(Key::Right);
    ASSERT_TRUE(driver.WaitUntil([&] { return fire->Position().x > 19.6f; }, 2));
    player.Press(Key::Jump);
    // At 5 units a second, 0.9 s carries him 4.5 on, from 19.6 to about 24.1 and so past 23.3.
    driver.Wait(0.9);
    player.Hold(std::nullopt);
    driver.Wait(0.3);
    EXPECT_GT(fire->Position().x, 23.3f);
    EXPECT_NEAR(fire->Position().y, kStandingHeight, 0.01f);
}

TEST_F(HeroMotion, NeverSnagsOnSeamsNorSticksToAWall) {
    // Twelve boxes one unit wide lie edge to edge from x = 4 to 16, their tops at 0.25 + 0.25 =
    // 0.5. He runs from 5 to about 11.5 and back, over the seams between them.
    for (int x = 0; x < 12; ++x) {
        Build(fmt::format("seam{}: {{at: [{}, 0.25], layer: Ground, BoxCollider: {{size: [1, 0.5]}}}}", x,
                          x + 4.5f));
    }
    const Ref<Node> fire = Fire();
    fire->SetPosition({5, 0.5f + kStandingHeight});
    for (const Key way : {Key::Right, Key::Left}) {
        player.Hold(way);
        driver.Wait(0.3);
        for (int frame = 0; frame < 60; ++frame) {
            driver.Step();
            ASSERT_NEAR(std::abs(Speed(fire).x), 5, 0.01f) << frame;
            ASSERT_NEAR(fire->Position().y, 0.5f + kStandingHeight, 0.005f) << frame;
            ASSERT_THAT(Playing(fire), testing::EndsWith("run")) << frame;
        }
    }

    fire->SetPosition({38, kStandingHeight});
    player.Hold(Key::Right);
    driver.Wait(0.3);
    player.Press(Key::Jump);
    // The key stays held towards the wall, so a hero who stuck to it would still hang high after
    // 0.8 s.
    driver.Wait(0.8);
    EXPECT_LT(fire->Position().y, 0.5f) << "he slides down the wall that he runs into";
}

TEST_F(HeroMotion, AFallShowsHimInTheAirAndHeLandsWithAQuickStep) {
    Build("step: {layer: Ground, at: [3, 0.25], BoxCollider: {size: [2, 0.5]}}");
    Fire()->SetPosition({3, 0.5f + kStandingHeight});
    driver.Wait(0.3);
    player.Hold(Key::Right);
    std::vector<std::string> shown;
    // Step stands in the loop's last clause, so the first sample is taken before the held key has
    // any effect, which gives the idle in the list. Only changes are recorded.
    for (int frame = 0; frame < 40; ++frame, driver.Step()) {
        if (shown.empty() || shown.back() != Playing(Fire())) shown.push_back(Playing(Fire()));
    }
    EXPECT_THAT(
        shown, testing::ElementsAre("Basic/idle", "Basic/run", "Basic/air_on", "Basic/air_off", "Basic/run"));
}

TEST_F(HeroMotion, WithTheStickBarelyOverTheFireHeroRunsAndTheIceHeroStands) {
    for (const bool fire : {true, false}) {
        const Ref<Node> hero = fire ? Fire() : Ice();
        GameManager::Instance()->fire = fire;
        Axes::Hold("Horizontal", *hero, 0.001f);
        driver.Wait(0.3);
        // Standing, he may show the idle's variety.
        EXPECT_THAT(Playing(hero), testing::StartsWith(fire ? "Basic/run" : "Basic/idle"));
        Axes::Release("Horizontal", *hero);
    }
}

TEST_F(HeroMotion, JumpsUpThroughAOneWayShelfAndLandsOnItOnce) {
    // The shelf spans heights 1.95 to 2.25, so a jump of about 2.5 clears its top by a quarter of
    // a unit.
    Build("shelf: {layer: Ground, at: [2, 2.1], BoxCollider: {size: [3, 0.3]}, OneWayPlatform: {}}");
    Input::KeyDown(Key::Jump);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 45; ++frame, driver.Step()) {
        if (shown.empty() || shown.back() != Playing(Fire())) shown.push_back(Playing(Fire()));
        // Frame 25 is near the top of the flight; a button still down at the landing would start
        // another jump.
        if (frame == 25) Input::KeyUp(Key::Jump);  // held through the shelf, let go before he lands on it
    }
    EXPECT_THAT(shown, testing::ElementsAre("Basic/idle", "Basic/jump_up", "Basic/jump_down"))
        << "he lands once";
    EXPECT_NEAR(Fire()->Position().y, 2.25f + kStandingHeight, 0.01f);
}

}  // namespace
}  // namespace ember
