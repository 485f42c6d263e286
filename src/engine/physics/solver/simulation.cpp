/*
 * Carries changes between the scene's nodes and the Box2D world and advances that world one step
 * at a time. Components only note that something moved or changed; Sync applies those notes to the
 * proxies. Step syncs, prepares bodies and hinges, runs the solver, moves the nodes after their
 * bodies, syncs again, and hands the contacts found to the touches. Scripts hear of touches only
 * at the end, when no loop over the bodies is running.
 */
#include "engine/physics/solver/simulation.h"

#include "engine/data/assets.h"

namespace ember {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr Vec2 kEarthGravity{0, -9.81f};

// An engine can run without any assets.
Data Settings() { return Assets::Find("game.yaml") ? Assets::Manifest()["physics"] : Data(); }

int DepthOf(const Node& node) { return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0; }

}  // namespace

Simulation::Simulation()
    : world(ToSolver(Settings()["gravity"].Or(kEarthGravity))),
      ground(*CreateBodyAt(world, {})),
      finder(touches, Settings()["ignore"]) {
    Settings().AllowOnly({"gravity", "ignore"});
    world.SetAllowSleeping(false);  // a sleeping body would report no contacts
    world.SetContactListener(&finder);
}

void Simulation::Add(Body& body) {
    bodies.emplace_back(body);
    for (const Ref<Collider>& collider : body.node->GetAllBelow<Collider>()) NoteChanged(*collider);
}

// The body must have been added, since the result of Find is dereferenced unchecked. Hinges let go
// first, while the proxy still exists. Its colliders are detached and queued, to be placed anew by
// the next Sync.
void Simulation::Remove(Body& body) {
    BodyProxy& leaver = *Find(&body);
    for (HingeProxy& hinge : hinges) hinge.LetGoOf(leaver);
    // A copy, because each takes itself off the list.
    for (ColliderProxy* collider : std::vector(leaver.colliders)) {
        collider->Detach();
        NoteChanged(collider->collider);
    }
    // Comes last, because `leaver` refers to an element of this list.
    bodies.remove_if([&](const BodyProxy& proxy) { return &proxy == &leaver; });
}

void Simulation::Remove(Hinge& hinge) {
    hinges.remove_if([&](const HingeProxy& proxy) { return &proxy.hinge == &hinge; });
}

void Simulation::NoteChanged(Collider& collider) {
    // The flag keeps a collider from being queued again until Sync has dealt with it.
    if (collider.proxy && !std::exchange(collider.proxy->isQueued, true))
        changedColliders.emplace_back(&collider);
}

void Simulation::Sync() {
    // Cleared before the loop, so a move noted during it is kept for the next Sync.
    if (std::exchange(hasMovedBodies, false)) {
        for (BodyProxy& body : bodies) body.FollowNode();
    }
    for (const Ref<Collider>& collider : changedColliders) {
        // A queued collider may have vanished or lost its proxy since. Should one be listed twice,
        // the first entry clears the flag and the second does nothing.
        if (collider && collider->proxy && std::exchange(collider->proxy->isQueued, false))
            collider->proxy->FollowNode();
    }
    changedColliders.clear();
}

void Simulation::Step(float seconds) {
    Sync();
    for (BodyProxy& body : bodies) body.BeforeStep(seconds);
    for (HingeProxy& hinge : hinges) hinge.BeforeStep();
    // By itself the solver would go a step without the contacts of a body that has changed its type.
    const_cast<b2ContactManager&>(world.GetContactManager()).FindNewContacts();
    world.Step(seconds, kVelocityIterations, kPositionIterations);
    MoveNodes();
    // Moving the nodes may have noted new changes, and the search for triggers should see them
    // applied.
    Sync();
    for (BodyProxy& body : bodies) {
        if (body.body.type != BodyType::Static) finder.FindTriggers(body.solid);
    }
    touches.Update(finder.TakeFound());
}

BodyProxy* Simulation::Find(const Body* body) {
    if (!body) return nullptr;
    const auto place = std::ranges::find(bodies, body, [](const BodyProxy& proxy) { return &proxy.body; });
    return place != bodies.end() ? &*place : nullptr;
}

// Parents first, since moving a node takes its descendants along.
void Simulation::MoveNodes() {
    using Entry = std::pair<int, BodyProxy*>;
    std::vector<Entry> byDepth;
    for (BodyProxy& body : bodies) byDepth.emplace_back(DepthOf(*body.body.node), &body);
    // Compares depths only: a root has 0, its grandchild 2. Bodies of equal depth keep their order
    // in the list.
    std::ranges::stable_sort(byDepth, {}, &Entry::first);
    for (const auto& [depth, body] : byDepth) body->AfterStep();
}

}  // namespace ember
