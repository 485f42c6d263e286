#pragma once

#include <array>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/solver/library.h"

namespace ember {

class ColliderProxy;

/// The solver's side of a running `Body`. Between steps the component and its node hold the truth.
class BodyProxy {
public:
    explicit BodyProxy(Body& component);
    BodyProxy(const BodyProxy&) = delete;
    ~BodyProxy();

    /// Teleports the body if something other than physics has moved its node.
    void FollowNode();
    /// Hands the component's fields to the solver.
    void BeforeStep(float seconds);
    /// Moves the node. Bodies above it in the tree must have had their turn.
    void AfterStep();

    void NoteNewShape() { appliedMass.reset(); }
    int TeleportCount() const { return teleportCount; }

    Body& body;
    b2Body& solid;
    std::vector<ColliderProxy*> colliders;

private:
    void ApplyMass();
    void ApplyLock(b2Joint*& rail, bool isLocked, b2Vec2 freeAxis);
    void ReleaseRail(b2Joint*& rail);
    void MoveNode(Vec2 position, float degrees);

    /// The node's pose when the two last agreed.
    Transform knownPose;
    b2Vec2 positionBeforeStep;
    float angleBeforeStep = 0;
    std::optional<float> appliedMass;
    /// The joints that hold a locked x and a locked y.
    std::array<b2Joint*, 2> rails{};
    int teleportCount = 0;
};

}  // namespace ember
