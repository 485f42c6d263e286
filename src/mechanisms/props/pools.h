#pragma once

#include "engine/script.h"

namespace ember {

/// A liquid that draws what sinks into it behind its surface: boxes, and the remains that a kill throws.
class WaterTrigger final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Gives the box collider and the particle emitter of its node the node's rectangle, so that a pool is as
/// wide as the basin that the level gives it.
class FitToArea final : public Component {
private:
    void OnCreate() override;
};

}  // namespace ember
