#pragma once

#include "engine/script.h"

namespace ember {

/// A liquid that draws what sinks into it behind its surface: boxes, and the pieces that a kill throws.
class WaterTrigger final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace ember
