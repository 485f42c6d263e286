#pragma once

#include "engine/scene/node.h"

namespace ember {

/// Shows or hides a node that the scene may leave out.
inline void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace ember
