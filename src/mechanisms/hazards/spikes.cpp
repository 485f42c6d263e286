/*
 * Runs two kinds of spike. One row pops its animators in a routine started once, at creation; the
 * other kind waits for a hero in its trigger, gains gravity, and breaks on its next collision. The
 * body fetched at creation must be there before the trigger fires.
 */
#include "mechanisms/hazards/spikes.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "frame/audio/audio_manager.h"
#include "frame/pool/pooling_manager.h"
#include "levels/pickups/hero_touch.h"

namespace ember {
namespace {

constexpr float kFirstWait = 2;
constexpr float kNextWait = 3;
constexpr float kBetweenPops = 0.2f;
/// How long the dust of a broken spike stays out.
constexpr float kBreakSeconds = 5;

}  // namespace

void SprikesUpDown::Describe(Schema<SprikesUpDown>& schema) {
    schema.Link("animators", &SprikesUpDown::animators).Field("isMove", &SprikesUpDown::isMove);
}

void SprikesUpDown::OnCreate() {
    if (isMove) Start(Pop(kFirstWait));
}

Routine SprikesUpDown::Pop(float firstWait) {
    // The short pause also follows the last spike, so four spikes pop at 2, 2.2, 2.4 and 2.6
    // seconds and the next round starts at 5.8.
    for (float wait = firstWait; !animators.empty(); wait = kNextWait) {
        co_await GameSeconds(wait);
        for (const Ref<Animator>& spike : animators) {
            spike->Trigger("Down");
            co_await GameSeconds(kBetweenPops);
        }
    }
}

void SpikesFalling::Describe(Schema<SpikesFalling>& schema) {
    schema.Field("gravityValue", &SpikesFalling::gravityValue)
        .Operation("DesTroyEnemy", &SpikesFalling::DesTroyEnemy);
}

void SpikesFalling::OnCreate() { body2D = node->Get<Body>(); }

void SpikesFalling::OnTriggerEnter(Collider& other) {
    if (!IsHero(*other.node)) return;
    falling = true;
    body2D->gravityScale = gravityValue;
}

void SpikesFalling::OnCollisionEnter(const Collision&) {
    // Contacts made while it still hangs don't break it.
    if (!falling) return;
    PoolingManager::ShowVFX(NameItemPool::RockFallBreak, node->Position(), kBreakSeconds);
    PlaySound("SpikeBreak");
    node->Destroy();
}

}  // namespace ember
