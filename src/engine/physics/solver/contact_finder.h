#pragma once

#include <array>
#include <vector>

#include "engine/physics/solver/touches.h"

namespace ember {

/// Gathers the touches of one step, and decides which of the solver's contacts hold: layers that ignore each
/// other, seams between blocks and one-way platforms. It calls no script.
class ContactFinder final : public b2ContactListener {
public:
    /// `ignoredPairs` lists the pairs of layers that never meet.
    ContactFinder(const Touches& earlier, const Data& ignoredPairs);

    /// Finds the triggers that the body overlaps, and what its own triggers overlap.
    void FindTriggers(b2Body& mover);
    std::vector<Touch> TakeFound() { return std::exchange(found, {}); }

private:
    void PreSolve(b2Contact* contact, const b2Manifold*) override;
    bool IgnoreEachOther(const ColliderProxy& a, const ColliderProxy& b) const;
    /// `normal` points from the platform to the visitor, and `gap` is negative where they overlap.
    bool LetsThrough(b2Fixture& platform, b2Fixture& visitor, Vec2 normal, float gap) const;

    const Touches& standing;
    std::array<LayerMask, 32> ignoredBy;
    std::vector<Touch> found;
};

}  // namespace ember
