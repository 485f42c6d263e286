/*
 * Gives guards and zombies their shared step, facing scales and animation guard. SetUpPatrol has
 * to run before the body is first turned, since it takes the current scale as the authored one.
 */
#include "levels/foes/patrol_foe.h"

#include "engine/skeleton/skeleton.h"
#include "frame/events.h"

namespace ember {

void PatrolFoe::SetAnimation(const std::string& name, bool loop, float pace,
                             std::function<void()> onComplete) {
    // Lets callers ask every frame without restarting the animation; a repeat's `onComplete` is
    // dropped too.
    if (isDead || name == currentNameAnim) return;
    currentNameAnim = name;
    Callback<> done = onComplete ? Callback<>(this, std::move(onComplete)) : Callback<>();
    playerSkeleton->Play(name, {.loop = loop, .speed = pace, .onComplete = std::move(done)});
}

void PatrolFoe::SetAnimDieWithTime() {
    if (!isDead) return;
    const std::string death = DeathName();
    // Starting at the full duration shows the final pose without replaying the fall.
    playerSkeleton->Play(death, {.startTime = playerSkeleton->Duration(death)});
}

void PatrolFoe::SetUpPatrol() {
    theScale2 = playerTransform->LocalScale();
    theScale = {-theScale2.x, theScale2.y};
    RegisterListener(this, EventID::ChangeBloodMode, &PatrolFoe::SetAnimDieWithTime);
}

bool PatrolFoe::StepTowardsEnd(float pace) {
    const Vec2 end = Heading().Position();
    const Vec2 next = MoveTowards(playerTransform->Position(), end, pace * Time::Delta());
    playerTransform->SetPosition(next);
    return next == end;
}

}  // namespace ember
