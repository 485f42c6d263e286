#pragma once

#include "engine/physics/collider.h"

namespace ember {

/// The tags of the two heroes' objects.
inline constexpr std::string_view kFireHeroTag = "Player";
inline constexpr std::string_view kIceHeroTag = "PlayerIce";

inline bool IsHero(const Node& node) { return node.HasTag(kFireHeroTag) || node.HasTag(kIceHeroTag); }

/// What a collider moves with: the node of its body, or its own when it is scenery.
inline Node& MovingNode(const Collider& collider) {
    const Ref<Body> body = collider.GetBody();
    return body ? *body->node : *collider.node;
}

}  // namespace ember
