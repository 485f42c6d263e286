/*
 * Freezing and melting are spread over frames: a beam raises a flag, and each frame then widens
 * the replacement a little until it is full and the old surface is switched off. Both stand still
 * while time is stopped. Vanishing ice works differently, as a routine that holds its animator and
 * waits.
 */
#include "mechanisms/rays/ice.h"

#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "mechanisms/gates/gate_motion.h"

namespace ember {
namespace {

/// What the ice gains in x scale each frame.
constexpr float kFreezeStep = 0.1f;
/// What the puddle gains in width each frame.
constexpr float kMeltStep = 0.07f;
constexpr float kGoneSeconds = 7;

}  // namespace

void dongBang::Describe(Schema<dongBang>& schema) {
    schema.Link("snow", &dongBang::snow)
        .Field("snowScaleMax", &dongBang::snowScaleMax)
        .Operation("Freeze", &dongBang::Freeze);
}

// Passing false halts the growth where it is, and a later true goes on from that width.
void dongBang::Freeze(bool b) {
    dongbang = b;
    Log::Info("{}", b);
}

void dongBang::OnFrame() {
    if (!dongbang || IsTimeStopped()) return;
    Log::Info("{}", dongbang);
    Vec2 scale = snow->LocalScale();
    // The step is per frame, not per second: from 0.5 to a maximum of 1 takes about five frames.
    scale.x += kFreezeStep;
    const bool isDone = scale.x >= snowScaleMax;
    if (isDone) scale.x = snowScaleMax;
    // Grown before it is switched on, so that its collider never starts without width.
    snow->SetLocalScale(scale);
    snow->SetActive(true);
    // The ice widens under or beside heroes, so they are lifted out on each frame of growth.
    // Triggers hold nobody and are left out.
    for (const Ref<Collider>& solid : snow->GetAllBelow<Collider>()) {
        if (!solid->trigger) LiftHeroesOutOf(*solid);
    }
    if (!isDone) return;
    dongbang = false;
    node->SetActive(false);
}

void tanBang::Describe(Schema<tanBang>& schema) {
    schema.Link("water", &tanBang::water).Operation("tan", &tanBang::tan);
}

void tanBang::OnCreate() {
    tanbang = false;
    waterSprite = water->GetBelow<Sprite>();
    Node& puddle = *waterSprite->node;
    // The full width has to be read before the puddle is shrunk to nothing, as it is the goal of
    // the melting.
    waterSize = puddle.Size().x;
    puddle.SetSize({0, puddle.Size().y});
}

void tanBang::OnFrame() {
    if (!tanbang || IsTimeStopped()) return;
    water->SetActive(true);
    Node& puddle = *waterSprite->node;
    const float width = puddle.Size().x + kMeltStep;
    puddle.SetSize({width, puddle.Size().y});
    // The last step may overshoot: a goal of 1 is passed at 1.05, after 15 frames.
    if (width < waterSize) return;
    tanbang = false;
    if (const Ref<Collider> block = node->Get<Collider>()) block->SetEnabled(false);
    node->SetActive(false);
}

void iceBienMat::Describe(Schema<iceBienMat>& schema) { schema.Operation("pBienMat", &iceBienMat::pBienMat); }

void iceBienMat::OnCreate() { anim = node->Get<Animator>(); }

void iceBienMat::pBienMat() { Start(StayGone()); }

bool iceBienMat::IsClear() const { return !IsAnyHeroIn(*node->Get<Collider>()); }

Routine iceBienMat::StayGone() {
    // With its animator off, the ice stays as it is at this moment, for seven seconds and then
    // until no hero is inside its collider.
    anim->SetEnabled(false);
    co_await GameSeconds(kGoneSeconds);
    // Coming back around a hero would shut him in the ice.
    co_await Until(std::bind_front(&iceBienMat::IsClear, this));
    // The flag is cleared first, so that the animator does not wake with it still set.
    anim->SetFlag("isBienMat", false);
    anim->SetEnabled(true);
}

}  // namespace ember
