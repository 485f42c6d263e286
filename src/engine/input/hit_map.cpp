/*
 * Takes a snapshot of the widgets on the screen and answers which of them a point or key reaches.
 * The constructor walks what is drawn, `Note` keeps the nodes that listen and show, and sorting
 * puts the front first. The queries then scan that list from its start, so the first match is the
 * topmost. Later changes to the scene do not reach an existing map.
 */
#include "engine/input/hit_map.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/input/input.h"

namespace ember {
namespace {

/// The shares of a widget's width and height at which a free spot is looked for, from the middle outwards.
constexpr float kProbes[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.05f, 0.95f};

Rect TouchArea(const Node& node, const DrawContext& context) {
    const Ref<Sprite> sprite = node.Get<Sprite>();
    if (!sprite) return node.Area();
    return sprite->AreaAt(context.isOnCanvas ? 1 : kWorldArtScale);
}

}  // namespace

HitMap::HitMap() {
    if (!Input::IsRouting()) return;
    VisitDrawn(std::bind_front(&HitMap::Note, this));
    // Members of a group share the group's place and may share an order too. The stable sort keeps
    // those in visiting order, and the reversal then puts the one visited last in front.
    std::ranges::stable_sort(targets, {}, &Target::depth);
    std::ranges::reverse(targets);
}

void HitMap::Note(Node& node, const DrawContext& context, int sequence) {
    bool listens = false;
    node.ForEachRunning<PointerListener>([&](const PointerListener&) { listens = true; });
    if (!listens || context.alpha <= 0) return;

    const View view = Camera::MainView();
    const Transform toScreen = view.ToScreen() * node.DrawnToWorld();
    const Rect area = TouchArea(node, context);
    Rect visible = toScreen.Bounds(area).Intersection({{}, view.pixels});
    if (context.clip) visible = visible.Intersection(view.ToScreen().Bounds(*context.clip));
    if (visible.Size().x < 1 || visible.Size().y < 1) return;

    // A node without a renderer has only its sequence to place it, on the default layer and order.
    DrawContext::Place own{.sequence = sequence};
    if (const Ref<Renderer> look = node.Get<Renderer>()) own = {look->sortingLayer, look->order, sequence};
    targets.push_back({&node, {context.group.value_or(own), own.order}, area, toScreen.Inverse(), visible});
}

Ref<Node> HitMap::NodeAt(Vec2 screen) const {
    // `visible` is an upright box on the screen, which for a turned widget also takes in empty
    // corners. The second test, in the node's own space, rules those out.
    const auto hit = std::ranges::find_if(targets, [&](const Target& target) {
        return target.visible.Contains(screen) && target.area.Contains(target.fromScreen.Point(screen));
    });
    if (hit == targets.end()) return nullptr;
    // The climb starts at the hit node itself and ends at the nearest one that catches presses.
    for (Ref<Node> above = hit->node; above; above = above->Parent()) {
        if (AnyAnswers(*above, &DragListener::CatchesPresses, true)) return above;
    }
    return hit->node;
}

std::optional<Vec2> HitMap::PointToReach(const Node& widget) const {
    const auto target = std::ranges::find(targets, &widget, [](const Target& one) { return one.node.Get(); });
    if (target == targets.end() || !IsResponsive(widget)) return std::nullopt;
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            // `NodeAt` must give back this very widget, which rules out spots that another covers
            // or a parent catches. For a visible part from x = 100 to 300 the first tries are at x
            // = 200, 170 and 230, at half its height.
            if (const Vec2 point = target->visible.At({x, y}); NodeAt(point) == target->node) return point;
        }
    }
    return std::nullopt;
}

Ref<Node> HitMap::ControlFor(Key key) const {
    for (const Target& target : targets) {
        // A covered control is passed over, so the key can go to one further back.
        if (AnyAnswers(*target.node, &PointerListener::BoundKey, key) && PointToReach(*target.node))
            return target.node;
    }
    return nullptr;
}

bool IsResponsive(const Node& node) {
    return AnyAnswers(node, &PointerListener::IsInteractable, true) &&
           !AnyAnswers(node, &PointerListener::IsInteractable, false);
}

}  // namespace ember
