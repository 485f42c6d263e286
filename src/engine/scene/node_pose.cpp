/*
 * Works out world poses on demand. A changed field marks the node and its descendants stale, and
 * the next ToWorld computes pose and area together from the parent's.
 */
#include "engine/scene/node.h"

namespace ember {

void Node::SetPosition(Vec2 world) {
    SetLocalPosition(parent->ToWorld().Inverse().Point(world) - AnchorPoint());
}

void Node::SetRotation(float degrees) {
    const Transform inherited = InheritedAxes();
    // A negative y scale reads as a half turn and a mirroring in x.
    const float difference = degrees - inherited.Rotation() - (scale.y < 0 ? 180 : 0);
    // Under mirrored axes a local turn shows the other way round in the world, hence the sign.
    SetLocalRotation(inherited.IsMirrored() ? -difference : difference);
}

const Transform& Node::ToWorld() const {
    // The top of a tree has no parent and keeps the default pose.
    if (!std::exchange(isStale, false) || !parent) return toWorld;
    toWorld = InheritedAxes() * Transform::From({}, rotation, scale);
    toWorld.origin = parent->ToWorld().Point(AnchorPoint() + position);
    // With anchors 0 and 1 in a parent 200 wide, a size of -20 leaves 180; a pivot of 0.5 puts
    // that from -90 to 90.
    const Vec2 extent = size + parent->Area().Size() * (anchor.max - anchor.min);
    area = {-extent * pivot, extent - extent * pivot};
    return toWorld;
}

void Node::NoteStepMotion(Vec2 offset) {
    if (stepOfMotion != Time::PhysicsStepCount()) stepMotion = {};
    stepOfMotion = Time::PhysicsStepCount();
    stepMotion += offset;
}

Transform Node::DrawnToWorld() const {
    const std::int64_t lastStep = Time::PhysicsStepCount();
    Vec2 motion;
    // Ancestors' motion carried this node along, so it counts too. After a motion of 4, at
    // progress 0.25, the node is drawn 3 behind.
    for (const Node* node = this; node; node = node->parent) {
        if (node->stepOfMotion == lastStep) motion += node->stepMotion;
    }
    Transform drawn = ToWorld();
    drawn.origin -= motion * (1 - Time::PhysicsStepProgress());
    return drawn;
}

Rect Node::Area() const {
    // Called only to bring `area` up to date.
    ToWorld();
    return area;
}

void Node::SetAnchor(Anchor next) {
    Change(anchor.min, next.min);
    Change(anchor.max, next.max);
}

// A stale node has only stale descendants, so the walk can stop at one.
void Node::Invalidate() {
    // Until the pose is read again, further changes stop here and send no OnMoved.
    if (std::exchange(isStale, true)) return;
    if (reportsMoves) {
        for (const auto& component : components) component->OnMoved();
    }
    for (const auto& child : children) child->Invalidate();
}

Vec2 Node::AnchorPoint() const { return parent->Area().At(anchor.min + (anchor.max - anchor.min) * pivot); }

Transform Node::InheritedAxes() const {
    if (isRiding) return {};
    return {parent->ToWorld().xAxis, parent->ToWorld().yAxis, {}};
}

}  // namespace ember
