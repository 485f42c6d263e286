#pragma once

#include "engine/physics/body.h"
#include "engine/skeleton/skeleton.h"
#include "levels/heroes/hero_controller.h"
#include "levels/heroes/player_animation_controller.h"
#include "playtest/player.h"
#include "support/game_test.h"

namespace ember {

/// The heroes in the yard of tests/levels/heroes/assets, steered with the on-screen controls.
class HeroTest : public GameTest {
protected:
    /// Where a hero's origin rests above the floor.
    static constexpr float kStandingHeight = 0.035f;

    HeroTest() : GameTest({.extraAssets = InSources("tests/levels/heroes/assets")}) {
        Scenes::Load("HeroYard");
        driver.Step();
    }

    /// As the level's intro does, and waits out the entrance.
    void Release() {
        IceController::Instance()->StartPlayer();
        FireController::Instance()->StartPlayer();
        driver.Wait(0.7);
    }

    static Ref<Node> Fire() { return FireController::Instance()->node; }
    static Ref<Node> Ice() { return IceController::Instance()->node; }
    static Vec2 Speed(const Ref<Node>& hero) { return hero->Get<Body>()->velocity; }
    static std::string Playing(const Ref<Node>& hero) { return hero->GetBelow<Skeleton>()->Playing(); }

    playtest::Player player{driver};
};

}  // namespace ember
