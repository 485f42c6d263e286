#pragma once

#include <vector>

#include "engine/data/schema.h"
#include "engine/scene/node.h"

namespace ember {

/// Base of the components that place their node's active children, by the sizes of their rectangles.
class Layout : public Component {
public:
    Vec2 spacing;
    /// Kept clear at the sides, and at the top and bottom.
    Vec2 padding;
    /// Where the children stand when there is room to spare, in shares from the bottom left.
    Vec2 align{0.5f, 0.5f};
    /// Sizes the node to its children, except along an axis on which it is stretched.
    bool fitsContent = false;

    static void Describe(Schema<Layout>& schema);

    /// Happens by itself before each drawing; for a script that needs the new places at once.
    void Arrange();

private:
    /// One for each child, running right and down from (0, 0).
    virtual std::vector<Rect> Cells(const std::vector<Ref<Node>>& children) const = 0;

    void OnActivating() final { Arrange(); }
    void OnLayout() final { Arrange(); }
};

/// From left to right.
class RowLayout final : public Layout {
    std::vector<Rect> Cells(const std::vector<Ref<Node>>& children) const override;
};

/// From the top down.
class ColumnLayout final : public Layout {
public:
    /// Starts a new column beside the last, rather than run past the foot of the node's rectangle: to the
    /// right, or to the left when it aligns its children to the right.
    bool wraps = false;

    static void Describe(Schema<ColumnLayout>& schema);

private:
    std::vector<Rect> Cells(const std::vector<Ref<Node>>& children) const override;
};

/// Row by row, in cells as large as the largest child.
class GridLayout final : public Layout {
public:
    /// 0 is as many as fit.
    int columns = 0;

    static void Describe(Schema<GridLayout>& schema);

private:
    std::vector<Rect> Cells(const std::vector<Ref<Node>>& children) const override;
};

std::vector<Ref<Node>> ActiveChildren(const Node& node);
/// Puts the middle of a node's rectangle at a point of its parent's space, whatever its anchor and pivot.
void CenterAt(Node& node, Vec2 point);

}  // namespace ember
