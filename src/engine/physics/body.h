#pragma once

#include <optional>

#include "engine/data/schema.h"
#include "engine/scene/node.h"

namespace ember {

enum class BodyType {
    /// Falls, pushes and is pushed.
    Dynamic,
    /// Goes where its node and its velocity take it, and nothing stops it.
    Kinematic,
    /// Goes where its node does, and feels no still things.
    Static,
};

/// Lets physics move its node, together with the colliders on and under that node. Any field may be set at
/// any time, and counts from the next step.
class Body final : public Component {
public:
    BodyType type = BodyType::Dynamic;
    Vec2 velocity;
    /// Degrees a second, anticlockwise.
    float angularVelocity = 0;
    float mass = 1;
    float gravityScale = 1;
    /// How quickly it loses speed and spin by itself, in shares a second.
    float damping = 0;
    float angularDamping = 0.05f;
    /// What physics leaves alone. Scripts can still move and turn the node.
    bool lockRotation = false;
    bool lockX = false;
    bool lockY = false;

    static void Describe(Schema<Body>& schema);

    float Speed() const { return velocity.Length(); }
    /// No more speed and no more spin.
    void Halt();

    /// Forces and torques act for the length of the next step; an impulse changes the velocity at once. Only
    /// a dynamic body feels them.
    void AddForce(Vec2 amount) { force += amount; }
    void AddTorque(float amount) { torque += amount; }
    void AddImpulse(Vec2 amount);

    /// A dynamic body travels there in the next step, stopping at what is in its way, and keeps its velocity.
    /// Any other is put there at once.
    void MoveTo(Vec2 position);

private:
    friend class BodyProxy;

    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    Vec2 force;
    float torque = 0;
    std::optional<Vec2> destination;
};

}  // namespace ember
