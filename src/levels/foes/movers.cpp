/*
 * Moves hazards between two points with one shared step, Shuttle, whose result tells a mover the
 * moment to turn. Detach has to run first, since it picks the first point to head for.
 */
#include "levels/foes/movers.h"

#include "engine/animation/animator.h"
#include "engine/graphics/shapes.h"
#include "frame/events.h"

namespace ember {

void ShuttleMover::Detach() {
    // A point parented to the mover would travel with it and never be reached.
    for (const Ref<Node>& point : {pos1, pos2}) {
        if (point) point->SetParent(nullptr);
    }
    pos = pos1;
}

Ref<Node> ShuttleMover::Shuttle() {
    // Without `pos1` the mover stays put; without `pos2` it stops for good once it has reached
    // `pos1`.
    if (!pos) return nullptr;
    const Vec2 aim = pos->Position();
    node->SetPosition(MoveTowards(node->Position(), aim, speed * Time::Delta()));
    if (node->Position() != aim) return nullptr;
    const Ref<Node> reached = pos;
    pos = reached == pos1 ? pos2 : pos1;
    return reached;
}

void enemeMove::Describe(Schema<enemeMove>& schema) {
    DescribeShuttle(schema);
    schema.Field("faceRight", &enemeMove::faceRight);
}

void enemeMove::OnFrame() {
    if (!Shuttle()) return;
    const Vec2 scale = node->LocalScale();
    node->SetLocalScale({-scale.x, scale.y});
    faceRight = !faceRight;
}

void SpiderMove::Describe(Schema<SpiderMove>& schema) {
    schema.Link("pos1", &SpiderMove::pos1)
        .Link("pos2", &SpiderMove::pos2)
        .Link("anim", &SpiderMove::anim)
        .Link("thread", &SpiderMove::thread);
}

void SpiderMove::OnStart() {
    if (!anim) anim = node->GetBelow<Animator>();
    Detach();
}

void SpiderMove::OnFrame() {
    const Ref<Node> reached = Shuttle();
    if (thread && pos1) thread->points = {pos1->Position(), node->Position()};
    if (!reached) return;
    const Vec2 scale = node->LocalScale();
    node->SetLocalScale({scale.x, -scale.y});
    // At `pos1` the legs stop for the drop, at `pos2` they start for the climb.
    if (anim) anim->SetEnabled(reached != pos1);
}

void aroundMe::Describe(Schema<aroundMe>& schema) {
    DescribeShuttle(schema);
    schema.Field("z", &aroundMe::z);
}

void aroundMe::OnEnable() { ListenWhileEnabled(this, EventID::RevivePlayer, &aroundMe::JumpToSecondPoint); }

void aroundMe::OnStart() {
    if (pos1) Detach();
}

void aroundMe::OnFrame() {
    if (pos1) {
        Shuttle();
    } else if (Time::Delta() > 0) {
        // Frame-bound by design; a paused game holds it still.
        node->SetLocalRotation(node->LocalRotation() + z);
    }
}

void aroundMe::JumpToSecondPoint() {
    // `pos` is left alone, so it goes on towards the point it was already heading for.
    if (pos2) node->SetPosition(pos2->Position());
}

}  // namespace ember
