/*
 * Places a node's active children in rows, columns or grids. Arrange settles the inner layouts
 * first, asks the subclass for one cell per child, sizes the node if it fits its content, and then
 * moves the block of cells and each child within its cell by the alignment. Cells are laid out
 * from (0, 0) to the right and downwards, with y negative, and only Arrange brings them into the
 * node's rectangle.
 */
#include "engine/ui/layout.h"

namespace ember {
namespace {

// Width and height are taken separately: children of 100 by 20 and 40 by 60 give 100 by 60.
Vec2 LargestSize(const std::vector<Ref<Node>>& nodes) {
    Rect all;
    for (const Ref<Node>& node : nodes) all = all.Including(node->Area().Size());
    return all.max;
}

/// Leeway for the sums of floats.
constexpr float kNearlyNothing = 0.01f;

Rect CellAt(Vec2 topLeft, Vec2 size) { return {topLeft - Vec2{0, size.y}, topLeft + Vec2{size.x, 0}}; }

/// `along` is 1 for the axis of the line, and 0 for the other.
std::vector<Rect> LineOfCells(const std::vector<Ref<Node>>& children, Vec2 along, Vec2 spacing) {
    const Vec2 breadth = LargestSize(children) * (Vec2{1, 1} - along);
    std::vector<Rect> cells;
    Vec2 corner;
    for (const Ref<Node>& child : children) {
        const Vec2 length = child->Area().Size() * along;
        cells.push_back(CellAt(corner, length + breadth));
        // The flip of y makes a column run down: heights of 40 and 30 with a spacing of 10 give
        // cells from 0 to -40 and from -50 to -80.
        corner += (length + spacing * along) * Vec2{1, -1};
    }
    return cells;
}

}  // namespace

void Layout::Describe(Schema<Layout>& schema) {
    schema.Field("spacing", &Layout::spacing)
        .Field("padding", &Layout::padding)
        .Field("align", &Layout::align)
        .Field("fitsContent", &Layout::fitsContent);
}

void Layout::Arrange() {
    const std::vector<Ref<Node>> children = ActiveChildren(*node);
    for (const Ref<Node>& child : children) {
        // An inner layout may resize its node to its content, and Cells reads those sizes, so it
        // has to go first.
        if (const Ref<Layout> inner = child->Get<Layout>(); inner && inner->IsEnabled()) inner->Arrange();
    }
    const std::vector<Rect> cells = Cells(children);
    Rect block;
    for (const Rect& cell : cells) block = block.Including(cell.min).Including(cell.max);

    const Vec2 needed = block.Size() + padding * 2;
    if (fitsContent) {
        // Along a stretched axis the size is relative to the parent's, so it is kept as it is.
        const Vec2 stretch = node->GetAnchor().max - node->GetAnchor().min;
        node->SetSize(
            {stretch.x == 0 ? needed.x : node->Size().x, stretch.y == 0 ? needed.y : node->Size().y});
    }
    // With a width of 300, a padding of 10 and a block 180 wide, 100 is spare; an align of 0.5
    // starts the block at 10 + 50 = 60. Subtracting the block's minimum also brings back columns
    // that wrapped to the left.
    const Vec2 shift = node->Area().min + padding + (node->Area().Size() - needed) * align - block.min;
    for (size_t i = 0; i < cells.size(); ++i) {
        const Vec2 spare = cells[i].Size() - children[i]->Area().Size();
        // A child 40 wide in a cell of 100 has 60 to spare; an align of 0 moves it 30 left of the
        // cell's centre, flush with the edge.
        CenterAt(*children[i], cells[i].Center() + shift + spare * (align - Vec2{0.5f, 0.5f}));
    }
}

std::vector<Rect> RowLayout::Cells(const std::vector<Ref<Node>>& children) const {
    return LineOfCells(children, {1, 0}, spacing);
}

void ColumnLayout::Describe(Schema<ColumnLayout>& schema) {
    schema.Include<Layout>().Field("wraps", &ColumnLayout::wraps);
}

std::vector<Rect> ColumnLayout::Cells(const std::vector<Ref<Node>>& children) const {
    std::vector<Rect> cells = LineOfCells(children, {0, 1}, spacing);
    if (!wraps) return cells;
    const float room = node->Area().Size().y - 2 * padding.y;
    const float across = (LargestSize(children).x + spacing.x) * (align.x > 0.5f ? -1 : 1);
    Vec2 shift;
    for (Rect& cell : cells) {
        // A child taller than the room stays at the head of its column; moving it on would only
        // leave an empty column behind.
        const bool startsItsColumn = cell.max.y + shift.y > -kNearlyNothing;
        // With a room of 100, a cell from -100 to -140 runs over, so it and those after it move up
        // by 100 and one column across.
        if (cell.min.y + shift.y < -room - kNearlyNothing && !startsItsColumn)
            shift = {shift.x + across, -cell.max.y};
        cell = {cell.min + shift, cell.max + shift};
    }
    return cells;
}

void GridLayout::Describe(Schema<GridLayout>& schema) {
    schema.Include<Layout>().Field("columns", &GridLayout::columns);
}

std::vector<Rect> GridLayout::Cells(const std::vector<Ref<Node>>& children) const {
    const Vec2 size = LargestSize(children);
    const Vec2 step = size + spacing;
    // One spacing is added because the last column needs none after it: 320 wide with cells of 100
    // and a spacing of 10 gives 330 / 110 = 3 columns.
    const float room = node->Area().Size().x - 2 * padding.x + spacing.x;
    const int across = columns > 0 ? columns : std::max<int>(1, (room + 0.01f) / std::max(step.x, 1.0f));
    std::vector<Rect> cells;
    cells.reserve(children.size());
    for (int i = 0; i < std::ssize(children); ++i) {
        const int row = i / across;
        cells.push_back(CellAt(step * Vec2(i % across, -row), size));
    }
    return cells;
}

std::vector<Ref<Node>> ActiveChildren(const Node& node) {
    std::vector<Ref<Node>> children = node.Children();
    std::erase_if(children, [](const Ref<Node>& child) { return !child->IsActive(); });
    return children;
}

void CenterAt(Node& node, Vec2 point) {
    // A local position counts from the anchor point and places the pivot, so both the anchor point
    // and the centre's distance from the pivot are taken off.
    node.SetLocalPosition(point - node.Area().Center() - node.AnchorPoint());
}

}  // namespace ember
