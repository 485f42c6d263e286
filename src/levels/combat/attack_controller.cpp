#include "levels/combat/attack_controller.h"

namespace ember {

void AttackController::Describe(Schema<AttackController>&) {}
void AttackController::OnAttack() {}
void AttackController::AfterAttack(bool) {}
void AttackController::AfterAttackPolice(bool) {}
void AttackController::AfterAttackEnemyGold(bool) {}

}  // namespace ember
