#include "levels/enemies/enemy_control.h"

namespace ember {

void EnemyControl::Describe(Schema<EnemyControl>& schema) {
    schema.Link("targetObj", &EnemyControl::targetObj);
}
void EnemyControl::Die() { dead = true; }
void EnemyControl::Frighten() {}
void EnemyControl::StopMove() {}
void EnemyControl::PressOpen() {}
void EnemyControl::SetAnimation(std::string, bool, float, std::function<void()>) {}
void EnemyControl::SetAnimDieWithTime() {}
void EnemyControl::Remove() { node->SetActive(false); }

void EnemyManager::Describe(Schema<EnemyManager>& schema) {
    schema.Link("enemyRed", &EnemyManager::enemyRed).Link("enemyWater", &EnemyManager::enemyWater);
}

}  // namespace ember
