#pragma once

#include <list>
#include <vector>

#include "engine/core/current.h"
#include "engine/physics/solver/contact_finder.h"
#include "engine/physics/solver/hinge_proxy.h"

namespace ember {

/// Keeps the solver's world in line with the scene. Components only note their changes; the world catches up
/// before a step or a query, so the order in which they are enabled does not matter.
class Simulation : public Current<Simulation> {
public:
    Simulation();

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Hinge& hinge) { hinges.emplace_back(hinge); }
    void Remove(Hinge& hinge);
    void NoteMovedBody() { hasMovedBodies = true; }
    void NoteChanged(Collider& collider);

    void Sync();
    void Step(float seconds);

    /// Null for no body, and for one that is not running.
    BodyProxy* Find(const Body* body);
    ColliderSerial NextSerial() { return ++lastSerial; }

    b2World world;
    /// What joints to the world hold on to.
    b2Body& ground;
    Touches touches;

private:
    void MoveNodes();

    ContactFinder finder;
    std::list<BodyProxy> bodies;
    std::list<HingeProxy> hinges;
    std::vector<Ref<Collider>> changedColliders;
    bool hasMovedBodies = false;
    ColliderSerial lastSerial = 0;
};

}  // namespace ember
