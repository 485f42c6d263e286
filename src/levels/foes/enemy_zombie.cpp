/*
 * Runs a zombie as a cycle of rest and walk: a rest plays the idle, waits and sets `run`, then
 * OnFrame steps the body until it arrives, clears `run`, turns `left` round and starts the next
 * rest. The groans run beside this cycle on their own routine until they find `isDead` set.
 */
#include "levels/foes/enemy_zombie.h"

#include "engine/skeleton/skeleton.h"
#include "frame/audio/audio_manager.h"
#include "frame/audio/vibration.h"
#include "levels/flow/level_frame.h"
#include "levels/foes/enemy_gold.h"

namespace ember {
namespace {

constexpr int kSkins = 5;
constexpr float kZombieShortestRest = 1;
constexpr float kZombieLongestRest = 3.5f;

}  // namespace

void EnemyZombie::Describe(Schema<EnemyZombie>& schema) {
    DescribePatrol(schema);
    schema.Field("left", &EnemyZombie::left);
}

void EnemyZombie::OnStart() {
    run = false;
    skinID = Random().Int(1, kSkins + 1);
    playerSkeleton->Wear({fmt::format("Char/zombie{}", skinID)});
    SetUpPatrol();
    RestFor(0);
    Start(Groan());
    if (LevelProgressNotes::Instance()->IsLevelDarkLight()) playerSkeleton->masking = Masking::InsideMasks;
}

void EnemyZombie::RestFor(float seconds) {
    Stop(kRest);
    Start(kRest, Rest(seconds));
}

Routine EnemyZombie::Rest(float seconds) {
    SetAnimation("idle", true, 1);
    co_await GameSeconds(seconds);
    SetAnimation("run", true, 1);
    run = true;
    co_await GameSeconds(0.1f);
}

void EnemyZombie::OnFrame() {
    // Die leaves a pending rest running, which may set `run` again, so `isDead` is what keeps the
    // body still.
    if (!run || isDead) return;
    const bool headingLeft = left;
    const bool arrived = StepTowardsEnd(speed);
    playerTransform->SetLocalScale(headingLeft ? theScale : theScale2);
    if (!arrived) return;
    run = false;
    left = !headingLeft;
    RestFor(Random().Range(kZombieShortestRest, kZombieLongestRest));
}

Routine EnemyZombie::Groan() {
    for (;;) {
        co_await GameSeconds(static_cast<float>(Random().Int(3, 5)));
        if (isDead) co_return;
        if (playerSkeleton->IsInView()) PlaySound("EnemyAppear");
    }
}

void EnemyZombie::Die() {
    run = false;
    Vibration::Vibrate(Vibration::Success);
    const Ref<Node> first = node->Child(0);
    DropCoins((first ? first : node)->Position());
    // Must come before `isDead` is set, as SetAnimation ignores a dead foe and the death would not
    // play.
    SetAnimation("die", false, 1);
    isDead = true;
}

}  // namespace ember
