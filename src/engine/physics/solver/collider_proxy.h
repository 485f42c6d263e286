#pragma once

#include <cstdint>

#include "engine/physics/collider.h"
#include "engine/physics/solver/body_proxy.h"

namespace ember {

/// Names one spell of a collider on one body; later spells have higher numbers. It gives contacts their
/// order.
using ColliderSerial = std::uint64_t;

/// The solver's side of a running `Collider`: fixtures on its body or, without one, on a static body of its
/// own.
class ColliderProxy {
public:
    explicit ColliderProxy(Collider& component) : collider(component) {}
    ColliderProxy(const ColliderProxy&) = delete;
    ~ColliderProxy() { Detach(); }

    static ColliderProxy& Of(b2Fixture& fixture) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps the proxy as a number
        return *reinterpret_cast<ColliderProxy*>(fixture.GetUserData().pointer);
    }
    /// 0 for one that is not in the world.
    static ColliderSerial SerialOf(const Collider& collider) {
        return collider.proxy ? collider.proxy->serial : 0;
    }

    ColliderSerial Serial() const { return serial; }
    const BodyProxy* Owner() const { return owner; }

    /// Brings the fixtures into line with the collider's body, pose and measures.
    void FollowNode();
    void ForgetShape() { shapedFor.reset(); }
    /// Takes it out of the world until it next follows its node.
    void Detach();

    Collider& collider;
    /// It is in the simulation's list of those that have changed.
    bool isQueued = false;

private:
    void Shape(const Transform& onHost);
    void AddFixture(const b2Shape& shape);
    void RemoveFixtures();

    BodyProxy* owner = nullptr;
    b2Body* host = nullptr;
    std::vector<b2Fixture*> fixtures;
    /// The node's pose on the host when the fixtures were last shaped.
    std::optional<Transform> shapedFor;
    ColliderSerial serial = 0;
};

}  // namespace ember
