/*
 * Two things that move a body which touches them. The spring pad reacts once, when a collision
 * begins, and leaves the jump itself to the hero's controller. The updraft acts on entering and on
 * every stay callback, overwriting the body's velocity instead of adding to it, so the speed does
 * not build up.
 */
#include "mechanisms/props/lifts.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "frame/audio/audio_manager.h"
#include "levels/heroes/hero_controller.h"
#include "levels/pickups/hero_touch.h"

namespace ember {
namespace {

constexpr float kBuzzSeconds = 0.2f;

}  // namespace

void Bounce::Describe(Schema<Bounce>& schema) {
    schema.Field("jumpHeight", &Bounce::jumpHeight).Field("bounceSfx", &Bounce::bounceSfx);
}

void Bounce::BoingVibration() {
    boingBuzz = true;
    Delay(kBuzzSeconds, [this] { boingBuzz = false; });
}

void Bounce::OnCreate() {
    myAnim = node->Get<Animator>();
    audioSource = node->Get<AudioSource>();
}

void Bounce::OnCollisionEnter(const Collision& collision) {
    const Node& other = MovingNode(collision.other);
    if (other.tag.find("Player") == std::string::npos) return;
    const auto launch = [&](auto& hero) {
        hero.JumpWithSpring(jumpHeight);
        PlaySound("jump");
        if (GameTool::AudioManager::sfxVolume == 1 && audioSource) audioSource->PlayOnce(bounceSfx);
    };
    // The two controllers are separate types, so each is looked up in turn and handed to the
    // generic `launch`. The pad's animation plays after any node whose tag contains "Player", even
    // one that has neither.
    if (const Ref<FireController> fire = other.Get<FireController>()) launch(*fire);
    if (const Ref<IceController> ice = other.Get<IceController>()) launch(*ice);
    myAnim->Trigger("Bounce");
}

void phanLuc::Lift(const Collider& other) const {
    // A kinematic body follows its node, as the heroes' magnet fields do, and must not be blown away.
    const Ref<Body> body = other.GetBody();
    if (body && body->type == BodyType::Dynamic) body->velocity = lift;
}

}  // namespace ember
