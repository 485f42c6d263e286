/*
 * Checks the scripted moments in which a hero stops obeying the stick or strikes a pose: the dance
 * at the end, the pose at the door and the press of a button. The tests call the controllers
 * directly, then wait and read the animation that plays. Since these sequences run on time, the
 * waits between the checks are part of what is tested.
 */
#include "engine/audio/audio.h"
#include "frame/figures/animation_names.h"
#include "levels/heroes/hero_test.h"

namespace ember {
namespace {

struct HeroVictory : HeroTest {
    HeroVictory() { Release(); }

    static int Sounded(std::string_view name) {
        return static_cast<int>(std::ranges::count(Audio::Played(), name));
    }
};

TEST_F(HeroVictory, BothStopDanceAndHopOutOfSightASecondAfterTheFirstPass) {
    player.Hold(Key::Right);
    driver.Wait(0.3);
    for (auto* hero :
         std::initializer_list<Hero*>{FireController::Instance().Get(), IceController::Instance().Get()})
        hero->OpenDoorrr();
    FireController::Instance()->SetWinAnimation(1, 0);
    IceController::Instance()->SetWinAnimation(0, 0);
    const float x = Fire()->Position().x;
    driver.Wait(0.3);
    EXPECT_NEAR(Fire()->Position().x, x, 0.05f) << "the stick no longer steers him";
    EXPECT_EQ(Playing(Fire()), "Basic/dance_2");
    EXPECT_EQ(Playing(Ice()), "Basic/dance_1");
    EXPECT_EQ(Fire()->GetBelow<Skeleton>()->order, 1002);
    EXPECT_FALSE(FireController::Instance()->arrow->IsActive());

    driver.Wait(1.2);  // a pass lasts 0.84 s, and the hop comes a second after it
    EXPECT_EQ(Playing(Fire()), "Basic/dance_2");
    // By now 1.5 s have gone. The hop is due at 0.84 + 1 = 1.84 s, and this wait reaches 1.9 s.
    driver.Wait(0.4);
    EXPECT_EQ(Playing(Fire()), "Basic/win_1");
    EXPECT_EQ(Playing(Ice()), "Basic/win_1");
    EXPECT_EQ(Sounded("DrainDown"), 1) << "only the fire hero cries out";
}

TEST_F(HeroVictory, AtHisDoorHeTakesThePoseOnlyWhenHeStandsStill) {
    FireController& hero = *FireController::Instance();
    player.Hold(Key::Right);
    driver.Wait(0.2);
    // He is still running, so this request is refused; the same one holds once he stands.
    hero.SetDoorAnimation(CharacterState::Doors[0]);
    EXPECT_FALSE(hero.isDoor);
    player.Hold(std::nullopt);
    driver.Wait(0.2);
    hero.SetDoorAnimation(CharacterState::Doors[0]);
    driver.Wait(0.5);
    EXPECT_TRUE(hero.isDoor);
    EXPECT_EQ(Playing(Fire()), "Basic/door_1") << "standing still keeps the pose";
}

TEST_F(HeroVictory, ThePressTurnsHimToTheButtonOnlyWhenItIsBehindHim) {
    for (const auto& [buttonX, turns] : {std::pair{1.0f, true}, {4.0f, false}}) {
        FireController& hero = *FireController::Instance();
        // Read anew in each round, because the first one turns him round.
        const bool facedRight = hero.m_FacingRight;
        const float x = Fire()->Position().x;
        // The point lies buttonX - 2 ahead of him whichever way he faces: 1 puts it one unit
        // behind his back, 4 two units in front.
        hero.KillDoneRescure({facedRight ? x + buttonX - 2 : x - buttonX + 2, 0});
        EXPECT_EQ(hero.m_FacingRight != facedRight, turns) << buttonX;
        EXPECT_EQ(Playing(Fire()), "Basic/press");
        driver.Wait(0.8);
        EXPECT_NE(Playing(Fire()), "Basic/press");
    }
    EXPECT_EQ(Sounded("CagePress"), 2);
}

}  // namespace
}  // namespace ember
