#include "engine/physics/solver/body_proxy.h"

#include "engine/physics/solver/simulation.h"

namespace ember {
namespace {

b2BodyType ToSolver(BodyType type) {
    if (type == BodyType::Dynamic) return b2_dynamicBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

/// Spreads the mass evenly over the solid shapes; without any, the body turns like a ring of radius 1.
b2MassData SpreadMass(const b2Body& solid, float mass) {
    float area = 0;
    float inertia = 0;
    Vec2 moment;
    for (const b2Fixture* fixture = solid.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        b2MassData part;
        fixture->GetShape()->ComputeMass(&part, 1);
        area += part.mass;
        inertia += part.I;
        moment += FromSolver(part.center) * part.mass;
    }
    if (area == 0) return {mass, {0, 0}, mass};
    // Rounding must not leave a tiny shape far from the origin without inertia: the solver would abort.
    const Vec2 center = moment / area;
    return {mass, ToSolver(center), mass * std::max(inertia / area, Dot(center, center) * 1.0001f + 1e-5f)};
}

}  // namespace

BodyProxy::BodyProxy(Body& component)
    : body(component),
      solid(*CreateBodyAt(Simulation::Get().world, body.node->ToWorld())),
      knownPose(body.node->ToWorld()) {}

BodyProxy::~BodyProxy() { solid.GetWorld()->DestroyBody(&solid); }

void BodyProxy::FollowNode() {
    const Transform& pose = body.node->ToWorld();
    if (std::exchange(knownPose, pose) == pose) return;
    Teleport(solid, pose);
    ++teleportCount;
    for (b2Joint*& rail : rails) ReleaseRail(rail);
}

void BodyProxy::BeforeStep(float seconds) {
    // Either change makes the solver work the mass out afresh, and wrongly.
    if (solid.GetType() != ToSolver(body.type) || solid.IsFixedRotation() != body.lockRotation) {
        solid.SetType(ToSolver(body.type));
        solid.SetFixedRotation(body.lockRotation);
        appliedMass.reset();
    }
    ApplyMass();
    ApplyLock(rails[0], body.lockX, {0, 1});
    ApplyLock(rails[1], body.lockY, {1, 0});

    positionBeforeStep = solid.GetPosition();
    angleBeforeStep = solid.GetAngle();
    if (body.type != BodyType::Dynamic) body.destination.reset();
    const std::optional<Vec2>& destination = body.destination;
    solid.SetLinearVelocity(
        ToSolver(destination ? (*destination - knownPose.origin) / seconds : body.velocity));
    solid.SetAngularVelocity(body.lockRotation ? 0 : ToRadians(body.angularVelocity));
    solid.SetGravityScale(destination ? 0 : body.gravityScale);
    solid.SetLinearDamping(destination ? 0 : body.damping);
    solid.SetAngularDamping(body.angularDamping);
    solid.ApplyForceToCenter(ToSolver(std::exchange(body.force, {})), true);
    solid.ApplyTorque(std::exchange(body.torque, 0), true);
}

void BodyProxy::AfterStep() {
    if (!std::exchange(body.destination, {})) body.velocity = FromSolver(solid.GetLinearVelocity());
    body.angularVelocity = ToDegrees(solid.GetAngularVelocity());
    if (body.type == BodyType::Dynamic) {
        MoveNode(FromSolver(solid.GetPosition()), ToDegrees(solid.GetAngle()));
        knownPose = body.node->ToWorld();
    } else if (body.velocity != Vec2{} || body.angularVelocity != 0) {
        // It adds its own motion to whatever a body above it has just done to the node.
        MoveNode(body.node->Position() + FromSolver(solid.GetPosition() - positionBeforeStep),
                 body.node->Rotation() + ToDegrees(solid.GetAngle() - angleBeforeStep));
    }
}

void BodyProxy::ApplyMass() {
    if (std::exchange(appliedMass, body.mass) == body.mass) return;
    const b2MassData mass = SpreadMass(solid, std::max(body.mass, 0.0001f));
    solid.SetMassData(&mass);
}

// A wheel joint without a spring keeps a point on a line, and leaves the body free to turn.
void BodyProxy::ApplyLock(b2Joint*& rail, bool isLocked, b2Vec2 freeAxis) {
    if (!isLocked || body.type != BodyType::Dynamic) return ReleaseRail(rail);
    if (rail) return;
    b2WheelJointDef definition;
    definition.Initialize(&Simulation::Get().ground, &solid, solid.GetWorldCenter(), freeAxis);
    rail = solid.GetWorld()->CreateJoint(&definition);
}

void BodyProxy::ReleaseRail(b2Joint*& rail) {
    if (rail) solid.GetWorld()->DestroyJoint(std::exchange(rail, nullptr));
}

void BodyProxy::MoveNode(Vec2 position, float degrees) {
    constexpr float kLeastTurn = 0.001f;
    Node& node = *body.node;
    if (const Vec2 motion = position - node.Position(); motion != Vec2{}) {
        node.NoteStepMotion(motion);
        node.SetPosition(position);
    }
    if (std::abs(AngleBetween(node.Rotation(), degrees)) > kLeastTurn) node.SetRotation(degrees);
}

}  // namespace ember
