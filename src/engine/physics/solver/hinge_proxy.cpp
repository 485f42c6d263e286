/*
 * Keeps a revolute joint in line with its hinge. BeforeStep joins as soon as the bodies are there
 * and renews the limits each time, while LetGoOf drops the joint when one of its bodies leaves.
 */
#include "engine/physics/solver/hinge_proxy.h"

#include "engine/physics/solver/simulation.h"

namespace ember {

void HingeProxy::BeforeStep() {
    // The world end of the joint stays where it was made, so after a teleport it would pull the
    // body back.
    if (joint && isPinnedToWorld && own->TeleportCount() != teleportsWhenJoined) Release();
    if (!joint) Join();
    if (!joint) return;
    joint->EnableLimit(hinge.limits.has_value());
    if (!hinge.limits) return;
    const auto [low, high] = std::minmax(hinge.limits->x, hinge.limits->y);
    joint->SetLimits(ToRadians(low), ToRadians(high));
}

void HingeProxy::LetGoOf(const BodyProxy& leaver) {
    if (joint && (joint->GetBodyA() == &leaver.solid || joint->GetBodyB() == &leaver.solid)) Release();
}

void HingeProxy::Join() {
    Simulation& simulation = Simulation::Get();
    const Node& node = *hinge.node;
    own = simulation.Find(node.Get<Body>().Get());
    BodyProxy* other = simulation.Find(hinge.connected.Get());
    // Nothing is lost by waiting: BeforeStep tries again while there is no joint.
    if (!own || (!other && !isPinnedToWorld)) return;

    b2RevoluteJointDef definition;
    definition.Initialize(other ? &other->solid : &simulation.ground, &own->solid,
                          ToSolver(node.ToWorld().Point(hinge.anchor)));
    const Ref<Node> base = other ? other->body.node : node.Parent();
    // Initialize counts the present pose as angle 0. This shifts it, so that with the base at 10
    // degrees and the node at 40 the joint starts at 30, and the limits apply to that angle.
    definition.referenceAngle -= ToRadians(AngleBetween(base ? base->Rotation() : 0, node.Rotation()));
    joint = static_cast<b2RevoluteJoint*>(simulation.world.CreateJoint(&definition));
    teleportsWhenJoined = own->TeleportCount();
}

void HingeProxy::Release() {
    if (joint) own->solid.GetWorld()->DestroyJoint(std::exchange(joint, nullptr));
}

}  // namespace ember
