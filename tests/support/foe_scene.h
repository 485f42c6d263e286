#pragma once

#include "levels/camera/time_manager.h"
#include "levels/combat/attack_controller.h"
#include "levels/enemies/enemy_control.h"
#include "levels/flow/game_manager.h"
#include "levels/heroes/hero_controller.h"
#include "support/game_test.h"

namespace ember {

/// A level's stage without its map, level 1 of the given kind: the pool, the managers, both heroes with their
/// attack triggers, and the red enemy between them, with the blue one further on.
class FoeSceneTest : public GameTest {
protected:
    explicit FoeSceneTest(int enemyNormal = 0, std::string_view levelType = "Coin")
        : GameTest({.extraAssets = InSources("tests/levels/assets")}) {
        Build(fmt::format(R"(
level: {{LevelProgressNotes: {{data: {{levels: [{{name: Level_1, levelType: {}}}]}}}}}})",
                          levelType));
        Build(R"(
camera: {at: [3, 2], Camera: {size: 6}}
pool: {use: Pool}
managers: {GameManager: {}, EnemyManager: {}, TimeManager: {}}
fire: {use: TestFireHero, at: [-3, 0]}
ice: {use: TestIceHero, at: [2, 0]}
red: {use: EnemyRed}
blue: {use: EnemyBlue, at: [8, 0]}
)");
        GameManager::Instance()->EnemyNormal = enemyNormal;
        driver.Step();
    }

    static Ref<EnemyControl> Enemy(std::string_view name) { return Named<EnemyControl>(name); }
    static Ref<AttackController> Attack(std::string_view hero) {
        return Named(hero)->Find("attack")->Get<AttackController>();
    }
    static Ref<Node> BodyOf(std::string_view enemy) { return Named(enemy)->Find("body"); }
};

}  // namespace ember
