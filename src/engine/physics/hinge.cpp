/*
 * Puts a hinge into the simulation while it is enabled, after a load check that its node has a
 * Body and does not connect to that same one.
 */
#include "engine/physics/hinge.h"

#include "engine/physics/solver/simulation.h"
#include "engine/scene/links.h"

namespace ember {

void Hinge::Describe(Schema<Hinge>& schema) {
    schema.Field("anchor", &Hinge::anchor)
        .Link("connected", &Hinge::connected)
        .Field("limits", &Hinge::limits);
}

void Hinge::OnLoad() {
    if (!node->Get<Body>()) throw Fault("its node needs a Body");
    if (connected == node->Get<Body>()) throw Fault("a body cannot hang from itself");
}

void Hinge::OnEnable() { Simulation::Get().Add(*this); }

void Hinge::OnDisable() { Simulation::Get().Remove(*this); }

}  // namespace ember
