#include "mechanisms/rays/snowballs.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"

namespace ember {
namespace {

constexpr float kRestSeconds = 5;

}  // namespace

void nemTuyet::Describe(Schema<nemTuyet>& schema) {
    schema.Field("snow", &nemTuyet::snow)
        .Link("snowBall1", &nemTuyet::snowBall1)
        .Operation("pNemTuyet", &nemTuyet::pNemTuyet);
}

void nemTuyet::OnCreate() {
    anim = node->Get<Animator>();
    snowObj = TakeBall();
}

void nemTuyet::pNemTuyet() {
    if (snowObj) {
        snowObj->Get<snowBall>()->SetEnabled(true);
        snowObj->Get<CircleCollider>()->SetEnabled(true);
        snowObj->SetParent(nullptr);
    }
    Start(Rest());
}

Routine nemTuyet::Rest() {
    anim->SetEnabled(false);
    co_await GameSeconds(kRestSeconds);
    anim->SetEnabled(true);
    snowObj = TakeBall();
}

Ref<Node> nemTuyet::TakeBall() const {
    // In the hand, so that it goes round with the arm as the throw winds up.
    return snow.Instantiate(
        {.parent = snowBall1, .position = snowBall1->Position(), .rotation = snowBall1->Rotation()});
}

void snowBall::OnStart() {
    SetEnabled(false);
    node->Get<CircleCollider>()->SetEnabled(false);
}

void snowBall::OnFrame() {
    const float step = index * Time::Delta();
    node->Move({step, 0});
    flown += std::abs(step);
    if (flown > Physics::kEndless) node->Destroy();
}

void snowBall::OnTriggerEnter(Collider& other) {
    // A hero's reach and magnet are no part of him: the ball flies on until it touches him.
    if (other.HasTag("Ground") || (other.trigger && other.node->layer == Layer::Named("Player"))) return;
    if (burst) burst.Instantiate({.position = node->Position()});
    node->Destroy();
}

}  // namespace ember
