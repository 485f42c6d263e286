#pragma once

#include "engine/script.h"

namespace ember {

class Body;
class BoxCollider;
class FixedWheelController;

/// One of the two platforms of a counterweight lift, hanging from a wheel. Each carries what lands on it, and
/// the heavier one sinks a fixed step each frame while the other rises, until a barrier stops either.
class RopeElevator final : public Component {
public:
    Ref<Node> fixedWheel;
    Ref<FixedWheelController> fixedWheelController;
    Ref<RopeElevator> siblingRopeElevator;
    /// How far it goes in each frame that it moves.
    float speed = 0.03f;
    float skinWidth = 0.04f;
    LayerMask collisionMask;
    Ref<BoxCollider> collider;
    Ref<Body> rigi;
    /// The links above it, shown while they hang below the wheel.
    std::vector<Ref<Node>> chains;
    /// The mass of what it carries.
    float sumWeight = 0;
    Ref<Node> parentTrans;

    static void Describe(Schema<RopeElevator>& schema);

    float SumWeight() const { return sumWeight; }
    /// Moves it one step that way, with what hangs on it, and turns its wheel.
    void Moving(Vec2 dir);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    bool CanMove(Vec2 dir) const;
    bool IsBarred(Vec2 dir) const;
    void UpdateChains() const;
};

/// A wheel of a counterweight lift. The left one runs the links between the two wheels along as the lift
/// moves, and shows only those that lie between them.
class FixedWheelController final : public Component {
public:
    std::vector<Ref<Node>> chains;
    Ref<Node> fixedWheelRight;
    Ref<RopeElevator> ropeLeft;
    bool isLeft = false;
    /// Raised by a platform of the lift at each of its steps.
    Signal<Vec2> OnElevatorMovement;
    float movingSpeed = 0.03f;

    static void Describe(Schema<FixedWheelController>& schema);

    void OnElevatorMoving(Vec2 dir);

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateLinks() const;
};

}  // namespace ember
