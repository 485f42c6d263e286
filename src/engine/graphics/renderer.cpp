/*
 * Walks the active scene tree and sorts its running renderers from back to front. On the way down
 * each node gets its own copy of its parent's context, which its modifiers change before the node
 * is visited and its children inherit it. The place in the walk serves as the last tie-break when
 * sorting.
 */
#include "engine/graphics/renderer.h"

#include <algorithm>

#include "engine/data/assets.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/world.h"

namespace ember {
namespace {

// `context` is passed by value, so changes reach the subtree but not the siblings; `sequence` is
// shared, so it counts on through the whole tree, parents before children. An inactive node hides
// its subtree and takes no number.
void VisitSubtree(Node& node, DrawContext context, int& sequence, const auto& visit) {
    if (!node.IsActiveInScene()) return;
    ++sequence;
    node.ForEachRunning<DrawModifier>(
        [&](const DrawModifier& modifier) { modifier.Modify(context, sequence); });
    visit(node, context, sequence);
    for (size_t i = 0; i < node.ChildCount(); ++i) VisitSubtree(*node.Child(i), context, sequence, visit);
}

}  // namespace

SortingLayer SortingLayer::Named(std::string_view name) {
    return Data(std::string(name), {}).As<SortingLayer>();
}

void Decode(const Data& data, SortingLayer& layer) {
    const Data::List& names = Assets::Manifest()["sortingLayers"].Items();
    const auto named = std::ranges::find(names, data.Text(), &Data::Text);
    if (named == names.end()) data.Fail("unknown sorting layer '{}'", data.Text());
    // With the layers "Back", "Default" and "Front", the ranks are -1, 0 and 1.
    layer.rank = named - std::ranges::find(names, "Default", &Data::Text);
}

void ClipArea::Modify(DrawContext& context, int) const {
    const Rect own = node->DrawnToWorld().Bounds(node->Area());
    // Without a clip from above, its own rectangle stands in for it; nested areas can only narrow
    // the clip.
    context.clip = own.Intersection(context.clip.value_or(own));
}

void DrawGroup::Describe(Schema<DrawGroup>& schema) {
    schema.Field("sortingLayer", &DrawGroup::sortingLayer).Field("order", &DrawGroup::order);
}

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.Field("color", &Renderer::color)
        .Field("sortingLayer", &Renderer::sortingLayer)
        .Field("order", &Renderer::order)
        .Field("masking", &Renderer::masking);
}

void Renderer::SetSorting(std::string_view layer, int orderInLayer) {
    sortingLayer = SortingLayer::Named(layer);
    order = orderInLayer;
}

bool Renderer::IsInView() const { return IsRunning() && Camera::MainView().area.Overlaps(WorldBounds()); }

void Renderer::OnStart() {
    const auto listens = [](const auto& component) {
        // A cast across classes, as a listener need not derive from Component.
        return dynamic_cast<VisibilityListener*>(component.get());
    };
    if (std::ranges::any_of(node->Components(), listens)) Graphics::Get().WatchVisibility(*node);
}

void VisitDrawn(const std::function<void(Node&, const DrawContext&, int)>& visit) {
    int sequence = 0;
    for (const Ref<Node>& root : World::Roots()) VisitSubtree(*root, {}, sequence, visit);
}

std::vector<DrawItem> DrawOrder() {
    struct Entry {
        std::pair<DrawContext::Place, int> depth;
        DrawItem item;
    };
    std::vector<Entry> entries;
    VisitDrawn([&](const Node& node, const DrawContext& context, int sequence) {
        node.ForEachRunning<Renderer>([&](Renderer& renderer) {
            const DrawContext::Place own{renderer.sortingLayer, renderer.order, sequence};
            // Members of a group share its place, so their own `order` decides next: a group at
            // order 5 holding orders 2 and 1 stands at 5 among the rest, and draws 1 before 2.
            // Outside a group, the second key repeats what the place already holds.
            entries.push_back({{context.group.value_or(own), renderer.order}, {&renderer, context}});
        });
    });
    // It has to be stable: equal keys, such as group members of the same order, stay in tree
    // order.
    std::ranges::stable_sort(entries, {}, &Entry::depth);
    std::vector<DrawItem> items;
    items.reserve(entries.size());
    for (const Entry& entry : entries) items.push_back(entry.item);
    return items;
}

}  // namespace ember
