#pragma once

#include <optional>
#include <vector>

#include "engine/data/schema.h"
#include "engine/graphics/picture.h"
#include "engine/scene/node.h"

namespace ember {

class Painter;

/// Where something shows, with regard to the scene's sprite masks.
enum class Masking { None, InsideMasks, OutsideMasks };

/// One of the manifest's `sortingLayers`, which are drawn in the order listed; "Default" unless set.
struct SortingLayer {
    /// Counted from "Default".
    int rank = 0;

    static SortingLayer Named(std::string_view name);
    auto operator<=>(const SortingLayer&) const = default;
};

void Decode(const Data& data, SortingLayer& layer);

/// What a node hands down to everything that is drawn on and under it.
struct DrawContext {
    /// Where a group stands among the rest; `sequence` tells apart groups that are otherwise equal.
    struct Place {
        SortingLayer layer;
        int order = 0;
        int sequence = 0;

        auto operator<=>(const Place&) const = default;
    };

    std::optional<Place> group;
    /// In the world.
    std::optional<Rect> clip;
    float alpha = 1;
    bool isOnCanvas = false;
    /// Multiplies every colour.
    Color shade;
    /// Moves the picture in the world, and leaves the nodes where they are.
    Transform warp;
};

/// A component that changes how its node's whole subtree is drawn.
class DrawModifier : public Component {
public:
    /// `sequence` is the node's place in the tree.
    virtual void Modify(DrawContext& context, int sequence) const = 0;
};

/// Fades its whole subtree.
class Opacity final : public DrawModifier {
public:
    float alpha = 1;

    static void Describe(Schema<Opacity>& schema) { schema.Field("alpha", &Opacity::alpha); }
    void Modify(DrawContext& context, int) const override { context.alpha *= alpha; }
};

/// Cuts its subtree to its node's rectangle.
class ClipArea : public DrawModifier {
public:
    void Modify(DrawContext& context, int) const override;
};

/// Sorts its subtree as one thing. Inside it, renderers go by their `order`, then by the tree.
class DrawGroup : public DrawModifier {
public:
    SortingLayer sortingLayer;
    int order = 0;

    static void Describe(Schema<DrawGroup>& schema);
    void Modify(DrawContext& context, int sequence) const override {
        context.group = {sortingLayer, order, sequence};
    }
};

/// For a component that wants to hear when a renderer on its node comes into the camera's view or leaves it.
class VisibilityListener {
public:
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

protected:
    ~VisibilityListener() = default;
};

/// Base of everything that can be seen. Renderers are drawn by sorting layer, then by order, then by the
/// tree.
class Renderer : public Component {
public:
    /// Multiplies all that it draws.
    Color color;
    SortingLayer sortingLayer;
    int order = 0;
    Masking masking = Masking::None;

    static void Describe(Schema<Renderer>& schema);

    void SetSorting(std::string_view layer, int orderInLayer);
    /// Whether it is running and within the main camera's view; known without drawing.
    bool IsInView() const;
    Rect WorldBounds() const { return node->ToWorld().Bounds(LocalBounds()); }

    /// Only draws: a run must go the same way whether or not this is ever called.
    virtual void Draw(Painter& painter) const = 0;
    /// What it covers in its node's space, off a canvas.
    virtual Rect LocalBounds() const { return node->Area(); }

private:
    void OnStart() final;
};

/// A renderer with what its ancestors hand down to it.
struct DrawItem {
    Renderer* renderer;
    DrawContext context;
};

/// Calls `visit(node, context, sequence)` on every active node, in the order of the tree.
void VisitDrawn(const std::function<void(Node&, const DrawContext&, int)>& visit);

/// Every running renderer, back to front. Good until the scene next changes.
std::vector<DrawItem> DrawOrder();

}  // namespace ember
