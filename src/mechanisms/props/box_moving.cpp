/*
 * The contact callbacks record what touches the box, and each physics step acts on that record. A
 * hero who arrives from above leaves his ground detector here; `Roll` asks it whether he also has
 * solid footing before it pushes the box. `Rumble` turns touch and speed into volume.
 */
#include "mechanisms/props/box_moving.h"

#include "engine/audio/audio_source.h"
#include "engine/input/axes.h"
#include "frame/audio/audio_manager.h"
#include "levels/heroes/hero_controller.h"
#include "levels/pickups/hero_touch.h"
#include "mechanisms/doors/doors.h"

namespace ember {
namespace {

/// How far above the box a hero's soles must be, at the first touch, for him to count as on top.
constexpr float kOnTop = 0.1f;

void SetAboveBox(const Node& hero, bool isAbove) {
    WithHero(hero.HasTag(kFireHeroTag), [&](auto& controller) { controller.isAboveBox = isAbove; });
}

}  // namespace

void BoxMoving::OnCreate() {
    audioSource = node->Get<AudioSource>();
    rigidBody = node->Get<Body>();
}

void BoxMoving::OnCollisionEnter(const Collision& collision) {
    Node& other = MovingNode(collision.other);
    if (!IsHero(other)) return;
    player = &other;
    BoxPosY = node->Position().y;
    if (other.Position().y - BoxPosY < kOnTop) return;
    targetBoxDetech = other.Get<TargetBoxDetech>();
    checkUp = true;
    SetAboveBox(other, true);
}

void BoxMoving::OnCollisionStay(const Collision& collision) {
    const Node& other = MovingNode(collision.other);
    if (other.tag.find("Player") != std::string::npos || other.HasTag("Hand")) isPlayerCollision = true;
}

void BoxMoving::OnCollisionExit(const Collision& collision) {
    Node& other = MovingNode(collision.other);
    if (!IsHero(other)) return;
    // This may clear the flag while the other hero or a hand still touches the box; their next
    // stay callback sets it again.
    isPlayerCollision = false;
    if (targetBoxDetech && targetBoxDetech->node == &other) targetBoxDetech = nullptr;
    checkUp = false;
    SetAboveBox(other, false);
}

void BoxMoving::OnPhysicsStep() {
    Roll();
    Rumble();
}

void BoxMoving::Roll() {
    if (!targetBoxDetech || !checkUp || !targetBoxDetech->IsCollisionBox()) return;
    const float stick = Axes::Value("Horizontal");
    // Scaled by the step's length: at 0.02 s, the default 7000 gives a force of 140.
    const float push = speed * Time::Delta();
    if (stick > 0) rigidBody->AddForce({-push, 0});
    else if (stick < 0) rigidBody->AddForce({push, 0});
}

void BoxMoving::Rumble() {
    if (!audioSource) return;
    const bool isHeard = GameTool::AudioManager::sfxVolume != 0 && isPlayerCollision;
    // The volume follows the body's speed, so a box at rest is silent even while it is touched.
    audioSource->volume = isHeard ? rigidBody->Speed() : 0;
}

}  // namespace ember
