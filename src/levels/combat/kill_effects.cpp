#include "levels/combat/kill_effects.h"

namespace ember {

void EffDeath::Describe(Schema<EffDeath>&) {}
void EffDeath::AddFore(Vec2, bool, bool, bool, int) {}
void EffDeath::AddForeModeTsunami(Vec2, bool) {}
void EffDeath::SetLayerInWater() {}

void GhostController::Describe(Schema<GhostController>&) {}
void GhostController::SetWithEnable(bool) {}
void GhostController::SetFade(bool) {}
void GhostController::SetAlpha(float) {}

void SetInsideMaskEffBlood::Describe(Schema<SetInsideMaskEffBlood>&) {}
void SetInsideMaskEffBlood::SetEnable() {}
void SetInsideMaskEffBlood::SetVisibleInsideMask() {}

}  // namespace ember
