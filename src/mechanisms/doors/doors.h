#pragma once

#include "engine/script.h"

namespace ember {

class Registry;

/// Tells whether the hero who carries it touches solid ground; the box and the hero's push read it.
class TargetBoxDetech final : public Component {
public:
    bool IsCollisionBox() const { return touching > 0; }

private:
    // Counted rather than flagged, so that stepping off one slab of ground onto the next keeps it set.
    void OnEnable() override { touching = 0; }
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    int touching = 0;
};

/// Physics layer 10, what the levels are built of.
bool IsSolidGround(const Node& node);

void RegisterDoors(Registry& registry);

}  // namespace ember
