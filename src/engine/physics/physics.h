#pragma once

#include <memory>
#include <optional>

#include "engine/physics/hinge.h"
#include "engine/physics/shapes.h"

namespace ember {

class Registry;
class Simulation;

struct RayHit {
    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

/// Moves the bodies, tells scripts what touches what, and answers where colliders are. Queries see triggers
/// too, and every node where it is now; of several equal answers they give the collider that has been on
/// longest.
class Physics {
public:
    /// Farther than any level reaches.
    static constexpr float kEndless = 1000;

    Physics();
    ~Physics();

    static Ref<Collider> FindAt(Vec2 point, LayerMask layers = LayerMask::All());
    /// A collider in the rectangle between two opposite corners. A line or a point reaches 0.04 around it.
    static Ref<Collider> FindIn(Vec2 corner, Vec2 opposite, LayerMask layers = LayerMask::All());
    /// The nearest hit. A ray that starts inside a collider hits it there, with a normal that points back.
    static std::optional<RayHit> CastRay(Vec2 origin, Vec2 direction, float length = kEndless,
                                         LayerMask layers = LayerMask::All());

    /// One step, and then the trigger and collision hooks.
    void Step();
    /// Calls the exit hooks for colliders that were switched off or destroyed, while they can still be named.
    void EndBrokenContacts();

private:
    std::unique_ptr<Simulation> simulation;
};

void RegisterPhysics(Registry& registry);

}  // namespace ember
