#pragma once

#include "engine/audio/audio.h"
#include "levels/combat/attack_controller.h"
#include "levels/heroes/hero_controller.h"
#include "support/game_test.h"

namespace ember {

/// A level of the given kind without a map: a floor, the pool and the managers, and both heroes standing
/// still with their attack triggers, the fire hero at -6 and the ice hero at -8. A test adds its foes.
class FoeStage : public GameTest {
protected:
    explicit FoeStage(std::string_view levelType = "Coin", int countdown = 20)
        : GameTest({.extraAssets = InSources("tests/levels/assets")}) {
        Build(fmt::format(R"(
level: {{LevelProgressNotes: {{data: {{levels: [{{name: Level_1, levelType: {}, timeCoundown: {}}}]}}}}}})",
                          levelType, countdown));
        Build(R"(
camera: {at: [0, 2], Camera: {size: 6}, CameraShake: {}}
audio: {use: AudioManager}
pool: {use: Pool}
managers: {GameManager: {}, EnemyManager: {}, TimeManager: {}, CameraShakeLPS: {}}
floor: {layer: Ground, at: [0, -0.5], BoxCollider: {size: [60, 1]}}
fire: {use: TestFireHero, at: [-6, 0]}
ice: {use: TestIceHero, at: [-8, 0]}
)");
        driver.Step();
    }

    static Node& Hero(bool isFire) {
        return *(isFire ? FireController::Instance()->node : IceController::Instance()->node);
    }
    static Ref<AttackController> Reach(bool isFire) {
        return Hero(isFire).Find("attack")->Get<AttackController>();
    }
    /// Stands the hero there, on the ground, for an attack to start.
    void Stand(bool isFire, float x) {
        Hero(isFire).SetPosition({x, 0});
        if (isFire) FireController::Instance()->m_Grounded = true;
        else IceController::Instance()->m_Grounded = true;
        driver.Step(2);
    }
    static int CountOf(std::string_view sound) {
        return static_cast<int>(std::ranges::count(Audio::Played(), sound));
    }
    static std::vector<Ref<Node>> ActiveCopies(std::string_view name) {
        std::vector<Ref<Node>> copies;
        for (const Ref<Node>& copy : Named("pool")->Children()) {
            if (copy->name == name && copy->IsActive()) copies.push_back(copy);
        }
        return copies;
    }
};

}  // namespace ember
