#include "levels/heroes/player_animation_controller.h"

namespace ember {

void PlayerAnimationController::Describe(Schema<PlayerAnimationController>&) {}
void PlayerAnimationController::SetAnimation(std::string, bool, float, bool, std::function<void()>) {}
void PlayerAnimationController::SetAnimationWithLoop(std::string, bool, float) {}
void PlayerAnimationController::SetAnimationAttackLoop(std::string, bool, float, bool,
                                                       std::function<void()>) {}
void PlayerAnimationController::SetSkinPlayer() {}
float PlayerAnimationController::GetTimeDurationAnimation(const std::string&) const { return 0; }
std::string PlayerAnimationController::LoadNameAnim(const std::string& name) const { return name; }

}  // namespace ember
