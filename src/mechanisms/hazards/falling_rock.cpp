/*
 * Runs a rock from hanging to landing, with two triggers that call into it. `TriggerRock` starts
 * the routine that trembles, then hands the rock to physics; `TriggerRockTargetPlayer` asks for
 * the camera shake at the ground. Both switch their own node off after use, which is what limits
 * them to one call.
 */
#include "mechanisms/hazards/falling_rock.h"

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/kits/camera_shake.h"
#include "engine/physics/collider.h"
#include "frame/audio/audio_manager.h"
#include "levels/pickups/hero_touch.h"

namespace ember {
namespace {

/// The falls of the first moments are not heard: the rock has only left its perch.
constexpr float kSilentStart = 0.2f;

bool IsSolidGround(const Node& node) { return node.layer == Layer::Named("Ground"); }

}  // namespace

void FallingRock::Describe(Schema<FallingRock>& schema) {
    schema.Link("rb2", &FallingRock::rb2)
        .Link("boxTrigger", &FallingRock::boxTrigger)
        .Link("animator", &FallingRock::animator)
        .Field("timeDelayFalling", &FallingRock::timeDelayFalling)
        .Link("shakePro", &FallingRock::shakePro)
        .Operation("StartFalling", &FallingRock::StartFalling)
        .Operation("ShakeCam", &FallingRock::ShakeCam);
}

void FallingRock::OnCreate() {
    animator->Play("FallingRock_Idle");
    boxTrigger->SetActive(false);
}

void FallingRock::StartFalling() { Start(Fall()); }

Routine FallingRock::Fall() {
    animator->Play("FallingRock_Vibra");
    co_await GameSeconds(timeDelayFalling);
    animator->Play("FallingRock_Falling");
    // The animator is switched off before the body turns dynamic, so that no clip poses the rock
    // while physics moves it.
    animator->SetEnabled(false);
    boxTrigger->SetActive(true);
    rb2->type = BodyType::Dynamic;
    co_await GameSeconds(kSilentStart);
    // With the default trembling of 3 seconds, landings are heard from 3.2 seconds after the
    // start.
    canSFX = true;
}

void FallingRock::OnCollisionEnter(const Collision& hit) {
    if (canSFX && IsSolidGround(*hit.other.node)) PlaySound("FallingRock");
}

void FallingRock::ShakeCam() {
    // The shake is looked up on first use and kept. If there is no main camera, or it has no
    // shake, nothing plays and the next call looks again.
    if (!shakePro) {
        const Ref<Camera> main = Camera::Main();
        shakePro = main ? main->node->Get<CameraShake>() : nullptr;
    }
    if (shakePro) shakePro->Play("SmallExplosion");
}

void TriggerRock::OnTriggerEnter(Collider& other) {
    if (!IsHero(*other.node)) return;
    falling->StartFalling();
    // `StartFalling` begins a new routine at each call, so the trigger must not stay active.
    node->SetActive(false);
}

void TriggerRockTargetPlayer::OnTriggerEnter(Collider& other) {
    if (!IsSolidGround(*other.node)) return;
    falling->ShakeCam();
    node->SetActive(false);
}

}  // namespace ember
