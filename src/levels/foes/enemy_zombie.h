#pragma once

#include "levels/foes/patrol_foe.h"

namespace ember {

/// A zombie in one of five skins: it shambles between two ends, groans now and then while on screen, and
/// drops a group of coins when killed.
class EnemyZombie final : public PatrolFoe {
public:
    /// Walking between the ends.
    bool run = false;
    int skinID = 1;

    static void Describe(Schema<EnemyZombie>& schema);

    void Die();

private:
    void OnStart() override;
    void OnFrame() override;

    void RestFor(float seconds);
    Routine Rest(float seconds);
    Routine Groan();
    std::string DeathName() const override { return "die"; }
};

}  // namespace ember
