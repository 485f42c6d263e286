#pragma once

#include <optional>

#include "engine/physics/body.h"

namespace ember {

/// Pins the body of its node to another body, or to the world, so that it can only turn. The two do not
/// collide.
class Hinge final : public Component {
public:
    /// The pin, in the node's own space.
    Vec2 anchor;
    /// Unset, the pin sticks in the world, and goes along when a script moves the node.
    Ref<Body> connected;
    /// The two ends of its swing, in either order: degrees against the connected body, or else against the
    /// node's parent. May be set at any time.
    std::optional<Vec2> limits;

    static void Describe(Schema<Hinge>& schema);

private:
    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ember
