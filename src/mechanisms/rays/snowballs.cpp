#include "mechanisms/rays/snowballs.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "mechanisms/gates/gate_motion.h"

namespace ember {
namespace {

constexpr float kRestSeconds = 5;

/// A hero who stands between the thrower and the ball in his hand, nearest the thrower.
Ref<Collider> HeroBefore(const Rect& ball, float throwerX) {
    const Rect band{{std::min(throwerX, ball.min.x), ball.min.y},
                    {std::max(throwerX, ball.max.x), ball.max.y}};
    Ref<Collider> nearest;
    for (const Ref<Collider>& hero : HeroBodies()) {
        const Rect body = hero->Bounds();
        if (!band.Overlaps(body) || ball.Overlaps(body)) continue;
        const auto away = [&](const Ref<Collider>& one) {
            return std::abs(one->Bounds().Center().x - throwerX);
        };
        if (!nearest || away(hero) < away(nearest)) nearest = hero;
    }
    return nearest;
}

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
        GiveToHeroAtHand(*snowObj);
    }
    Start(Rest());
}

// The throw comes from the thrower's body: a hero who stands closer than his hand takes it where he stands,
// rather than see it leave behind him.
void nemTuyet::GiveToHeroAtHand(Node& ball) const {
    const Ref<Collider> hero = HeroBefore(ball.Get<CircleCollider>()->Bounds(), node->Position().x);
    if (hero) ball.SetPosition({hero->Bounds().Center().x, ball.Position().y});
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
