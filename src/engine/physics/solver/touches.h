#pragma once

#include <array>
#include <vector>

#include "engine/physics/solver/collider_proxy.h"

namespace ember {

/// Two colliders that touch or overlap.
struct Touch {
    /// In the order of precedence, for a pair that a step finds more than once.
    enum class Kind { Solid, Passing, Trigger };

    struct Side {
        explicit Side(const ColliderProxy& proxy);

        Ref<Collider> collider;
        /// Hears of the touch too; null when that is the collider's own node.
        Ref<Node> bodyNode;
        ColliderSerial serial;
    };

    /// Puts the older collider first.
    Touch(const ColliderProxy& a, const ColliderProxy& b, Kind touchKind, Vec2 normalTowardsB = {});

    std::pair<ColliderSerial, ColliderSerial> Pair() const { return {first.serial, second.serial}; }
    /// One of the two has been switched off, or has changed its body, since it was found.
    bool IsBroken() const;

    Side first;
    Side second;
    Kind kind;
    /// Towards the second.
    Vec2 normal;
    std::array<Vec2, 2> points;
    size_t pointCount = 0;
};

/// Remembers what scripts have been told is touching, and calls their enter, stay and exit hooks. Every enter
/// is followed by one exit.
class Touches {
public:
    /// Compares what a step found with what stood before: first the exits, then the enters and stays.
    void Update(std::vector<Touch> found);
    void EndBroken();
    /// The standing touch of the same two colliders, or null.
    const Touch* Find(const Touch& like) const;

private:
    template <class Test>
    bool EndIf(Test hasEnded);

    /// Sorted by pair.
    std::vector<Touch> standing;
};

}  // namespace ember
