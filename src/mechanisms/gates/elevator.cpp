/*
 * Moves a pair of platforms against each other by the mass resting on them. Collisions keep
 * sumWeight and let bodies ride; OnFrame on the heavier platform tests both and steps both, and
 * each step raises a signal on that platform's wheel. The left wheel answers by shifting its links
 * sideways, and links outside the visible stretch are switched off. OnStart has to find the
 * wheel's controller before a platform moves, since Moving raises the signal through it.
 */
#include "mechanisms/gates/elevator.h"

#include "engine/physics/physics.h"
#include "engine/physics/shapes.h"
#include "levels/pickups/hero_touch.h"
#include "mechanisms/gates/gate_motion.h"

namespace ember {
namespace {

constexpr Vec2 kUp{0, 1};
constexpr Vec2 kDown{0, -1};
/// The rays of the barrier test, spread evenly across the platform.
constexpr int kBarrierRays = 100;
constexpr float kSameDirection = 1e-10f;

bool IsUp(Vec2 dir) {
    const Vec2 difference = dir - kUp;
    // Compares the squared distance, so directions within 0.00001 of straight up count as up.
    return Dot(difference, difference) < kSameDirection;
}

}  // namespace

void RopeElevator::Describe(Schema<RopeElevator>& schema) {
    schema.Link("fixedWheel", &RopeElevator::fixedWheel)
        .Link("siblingRopeElevator", &RopeElevator::siblingRopeElevator)
        .Field("speed", &RopeElevator::speed)
        .Field("skinWidth", &RopeElevator::skinWidth)
        .Field("collisionMask", &RopeElevator::collisionMask)
        .Link("chains", &RopeElevator::chains);
}

void RopeElevator::OnStart() {
    parentTrans = node->Parent();
    collider = node->Get<BoxCollider>();
    rigi = node->Get<Body>();
    fixedWheelController = fixedWheel->Get<FixedWheelController>();
    UpdateChains();
}

void RopeElevator::OnCollisionEnter(const Collision& collision) {
    const Ref<Body> body = collision.other.GetBody();
    if (!body) return;
    // OnCollisionExit reads the mass afresh, so it must not change while the body is aboard, or
    // the sum would no longer return to its former value.
    sumWeight += body->mass;
    body->node->Ride(*node);
}

void RopeElevator::OnCollisionExit(const Collision& collision) {
    const Ref<Body> body = collision.other.GetBody();
    if (!body) return;
    sumWeight -= body->mass;
    // What has stepped onto something else since rides that now.
    if (body->node->Parent() == node) body->node->SetParent(nullptr);
}

void RopeElevator::OnFrame() {
    if (IsTimeStopped()) return;
    RopeElevator& sibling = *siblingRopeElevator;
    // The strict comparison holds for at most one of the two platforms, so the pair moves once a
    // frame and equal loads stand still. Both are tested before either moves, which keeps them in
    // step.
    if (sumWeight > sibling.sumWeight && CanMove(kDown) && sibling.CanMove(kUp)) {
        Moving(kDown);
        sibling.Moving(kUp);
    }
    UpdateChains();
}

void RopeElevator::Moving(Vec2 dir) {
    parentTrans->SetPosition(node->Position() + dir * speed);
    fixedWheelController->OnElevatorMovement.Raise(dir);
}

bool RopeElevator::CanMove(Vec2 dir) const { return !IsBarred(dir) && CanShift(*node, dir * speed); }

bool RopeElevator::IsBarred(Vec2 dir) const {
    const Rect bounds = collider->Bounds();
    // The rays start one skinWidth beyond the face and run one further: with 0.04 they cover 0.04
    // to 0.08 away from the platform.
    const float height = dir.y < 0 ? bounds.min.y - skinWidth : bounds.max.y + skinWidth;
    const float left = bounds.min.x + 2 * skinWidth;
    const float right = bounds.max.x - 2 * skinWidth;
    bool isBarred = false;
    for (int i = 0; i < kBarrierRays; ++i) {
        // For bounds from 0 to 2 and a skinWidth of 0.04, ray 0 starts at 0.08 and ray 99 at 1.92.
        // Dividing by one less than the number of rays puts the last one exactly on the right end.
        const Vec2 from{left + static_cast<float>(i) * (right - left) / (kBarrierRays - 1), height};
        const std::optional<RayHit> hit = Physics::CastRay(from, dir, skinWidth, collisionMask);
        if (!hit) continue;
        const Node& other = MovingNode(*hit->collider);
        // What it carries goes along with it; so, when it rises, do the heroes and stones above it.
        const bool goesAlong =
            other.IsWithin(*node) || (IsUp(dir) && (IsHero(other) || other.HasTag("Stone")));
        isBarred = isBarred || !goesAlong;
    }
    return isBarred;
}

void RopeElevator::UpdateChains() const {
    const float top = fixedWheel->Position().y;
    for (const Ref<Node>& link : chains) link->SetActive(link->Position().y < top);
}

void FixedWheelController::Describe(Schema<FixedWheelController>& schema) {
    schema.Link("chains", &FixedWheelController::chains)
        .Link("fixedWheelRight", &FixedWheelController::fixedWheelRight)
        .Link("ropeLeft", &FixedWheelController::ropeLeft)
        .Field("isLeft", &FixedWheelController::isLeft)
        .Field("movingSpeed", &FixedWheelController::movingSpeed);
}

void FixedWheelController::OnEnable() {
    // Paired with the removal in OnDisable, so that a disabled wheel no longer hears the lift.
    OnElevatorMovement.Add({this, &FixedWheelController::OnElevatorMoving});
    UpdateLinks();
}

void FixedWheelController::OnDisable() { OnElevatorMovement.Remove(this); }

void FixedWheelController::OnElevatorMoving(Vec2 dir) {
    if (!isLeft) return;
    // The links run right as this wheel's platform rises and left as it sinks.
    const float step = dir.y > 0 ? movingSpeed : -movingSpeed;
    for (const Ref<Node>& link : chains) link->Move({step, 0});
    UpdateLinks();
}

void FixedWheelController::UpdateLinks() const {
    // A wheel without a right-hand partner has no stretch to measure, so its links keep their
    // state.
    if (!fixedWheelRight) return;
    const float left = node->Position().x;
    const float right = fixedWheelRight->Position().x;
    for (const Ref<Node>& link : chains)
        link->SetActive(link->Position().x >= left && link->Position().x <= right);
}

}  // namespace ember
