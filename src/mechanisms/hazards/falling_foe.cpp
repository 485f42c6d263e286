/*
 * A hero who enters the trap sets `fall`, which both components read: the trap to sink its foe,
 * the foe to decide whether a touch counts. Touches before that are ignored.
 */
#include "mechanisms/hazards/falling_foe.h"

#include "engine/physics/collider.h"
#include "frame/audio/audio_manager.h"
#include "frame/pool/pooling_manager.h"
#include "levels/pickups/coin_item.h"
#include "levels/pickups/hero_touch.h"

namespace ember {
namespace {

/// Units a second.
constexpr float kFallSpeed = 2;
constexpr float kLingerSeconds = 0.2f;
constexpr float kBurstSeconds = 1;

}  // namespace

void TriggerEF::Describe(Schema<TriggerEF>& schema) {
    schema.Field("fall", &TriggerEF::fall).Link("enemyFall1", &TriggerEF::enemyFall1);
}

void TriggerEF::OnTriggerEnter(Collider& other) {
    if (IsHero(*other.node)) fall = true;
}

void TriggerEF::OnFrame() {
    if (fall && enemyFall1) enemyFall1->Move({0, -kFallSpeed * Time::Delta()});
}

void enemyFall::OnCreate() {
    // A linked `enemy` is kept. If there is no trap above either, `enemy` stays empty and touches
    // do nothing.
    if (const Ref<TriggerEF> trap = enemy ? nullptr : node->GetAbove<TriggerEF>()) enemy = trap->node;
}

void enemyFall::OnTriggerEnter(Collider& other) {
    const Ref<TriggerEF> trap = enemy ? enemy->Get<TriggerEF>() : nullptr;
    if (!trap || !trap->fall || other.node->Get<CoinItem>()) return;
    // Touches during the fall each start a delay of their own, so `enemy` is tested again when one
    // ends.
    Delay(kLingerSeconds, [this] {
        if (!enemy) return;
        // It bursts where it is, so that it is not simply gone.
        PoolingManager::ShowVFX(NameItemPool::Enemidie, node->Position(), kBurstSeconds);
        PlaySound("FoePop");
        enemy->Destroy();
    });
}

}  // namespace ember
