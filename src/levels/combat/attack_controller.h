#pragma once

#include "engine/script.h"

namespace ember {

/// A hero's attack: the run to an enemy of his colour, the blow, and what follows the kill.
class AttackController final : public Component {
public:
    static void Describe(Schema<AttackController>& schema);

    /// At the blow of the attack animation.
    void OnAttack();
    void AfterAttack(bool isFire);
    void AfterAttackPolice(bool isFire);
    void AfterAttackEnemyGold(bool isFire);
};

}  // namespace ember
