#pragma once

#include "engine/audio/audio.h"
#include "engine/input/axes.h"
#include "levels/flow/game_manager.h"
#include "levels/heroes/hero_controller.h"
#include "support/game_test.h"

namespace ember {

/// A long floor whose top is at 0, with both real heroes, let go, and the level's managers. The heroes go by
/// the stick and stand where a test puts them; the fire hero is steered unless a test says otherwise.
class MechanismYard : public GameTest {
protected:
    MechanismYard() {
        Build(R"(
audio: {use: AudioManager}
floor: {layer: Ground, at: [0, -0.5], BoxCollider: {size: [80, 1], friction: 0.4}}
hub: {use: API}
toast: {use: Toast}
level: {GameManager: {}}
kinds: {use: LevelKinds}
redHero: {use: FireHero, at: [-30, 0.02]}
blueHero: {use: IceHero, at: [-34, 0.02]}
)");
        driver.Step();
        IceController::Instance()->StartPlayer();
        FireController::Instance()->StartPlayer();
        driver.Wait(0.7);
    }
    ~MechanismYard() override { Axes::Release("Horizontal", stick); }

    static Node& Hero(bool isFire) {
        return *(isFire ? FireController::Instance()->node : IceController::Instance()->node);
    }
    /// Puts a hero there at rest, standing on the floor when `y` is 0.
    static void Put(bool isFire, Vec2 at) {
        Node& hero = Hero(isFire);
        hero.SetParent(nullptr);
        hero.SetPosition(at + Vec2{0, 0.02f});
        hero.Get<Body>()->velocity = {};
    }
    static void Steer(bool isFire) { GameManager::Instance()->fire = isFire; }
    void Hold(float stickValue) { Axes::Hold("Horizontal", stick, stickValue); }
    static int CountOf(std::string_view sound) {
        return static_cast<int>(std::ranges::count(Audio::Played(), sound));
    }

private:
    Node stick{"stick"};
};

}  // namespace ember
