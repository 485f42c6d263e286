#pragma once

#include "engine/script.h"

namespace ember {

/// A corpse piece that flies off after a kill, with its bursts of blood.
class EffDeath final : public Component {
public:
    static void Describe(Schema<EffDeath>& schema);

    void AddFore(Vec2 dir, bool isFire, bool isPolice, bool isZombie, int zombieIndex);
    void AddForeModeTsunami(Vec2 dir, bool isFire);
    /// Drawn behind water.
    void SetLayerInWater();
};

/// The ghost that rises from a kill.
class GhostController final : public Component {
public:
    static void Describe(Schema<GhostController>& schema);

    void SetWithEnable(bool isDisable);
    void SetFade(bool isFadeIn);
    void SetAlpha(float value);
};

/// Blood particles that show only inside the light of a dark level.
class SetInsideMaskEffBlood final : public Component {
public:
    static void Describe(Schema<SetInsideMaskEffBlood>& schema);

    void SetEnable();
    void SetVisibleInsideMask();
};

}  // namespace ember
