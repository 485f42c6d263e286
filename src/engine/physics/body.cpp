/*
 * Keeps a body's settings and pending requests, and enlists it with the `Simulation` for as long
 * as it is enabled.
 */
#include "engine/physics/body.h"

#include "engine/physics/solver/simulation.h"

namespace ember {

void Body::Describe(Schema<Body>& schema) {
    schema.Field("type", &Body::type)
        .Field("velocity", &Body::velocity)
        .Field("angularVelocity", &Body::angularVelocity)
        .Field("mass", &Body::mass)
        .Field("gravityScale", &Body::gravityScale)
        .Field("damping", &Body::damping)
        .Field("angularDamping", &Body::angularDamping)
        .Field("lockRotation", &Body::lockRotation)
        .Field("lockX", &Body::lockX)
        .Field("lockY", &Body::lockY);
}

void Body::Halt() {
    velocity = {};
    angularVelocity = 0;
}

void Body::AddImpulse(Vec2 amount) {
    // An impulse of 6 on a mass of 2 adds 3 to the velocity.
    if (type == BodyType::Dynamic) velocity += amount / mass;
}

void Body::MoveTo(Vec2 position) {
    // The destination waits for a step, and a later call before then replaces it. A body that is
    // not running is moved directly.
    if (type == BodyType::Dynamic && IsRunning()) destination = position;
    else node->SetPosition(position);
}

void Body::OnLoad() {
    if (mass <= 0) throw Fault("the mass must be above 0");
    node->ReportMoves();
}

void Body::OnEnable() { Simulation::Get().Add(*this); }

void Body::OnDisable() {
    // Otherwise a target set before switching off would still be pending when the body is enabled
    // again.
    destination.reset();
    Simulation::Get().Remove(*this);
}

void Body::OnMoved() { Simulation::Get().NoteMovedBody(); }

}  // namespace ember
