#pragma once

#include <optional>

#include "engine/graphics/renderer.h"

namespace ember {

/// Lays its node's rectangle over the main camera's view: 1280 by 720 units, and more along one axis on a
/// screen of another shape. Its sorting layer is "UI" unless set.
class Canvas final : public DrawGroup {
public:
    /// When set: 0 keeps the width at 1280 and 1 the height at 720, whatever that leaves of the other.
    std::optional<float> match;

    Canvas() { sortingLayer = SortingLayer::Named("UI"); }
    static void Describe(Schema<Canvas>& schema);

    float PixelsPerUnit() const;
    /// Happens by itself before each drawing; for a script that has changed the camera and cannot wait.
    void Fit();

    void Modify(DrawContext& context, int sequence) const override;

private:
    void OnActivating() override { Fit(); }
    void OnLayout() override { Fit(); }
};

}  // namespace ember
