/*
 * Keeps one `Hold` for each pointer or key that is down: `Press` enters it, `Move` updates it,
 * `Release` and `ReleaseAll` take it out. A hold has two grips, one for the pressed widget and one
 * for the dragged. `Take` notes which components heard the beginning, and `Drop` tells just those
 * the end. `Move` and `Release` need a source that is held, which `Input` checks before it calls
 * them.
 */
#include "engine/input/router.h"

#include "engine/graphics/graphics.h"
#include "engine/input/hit_map.h"
#include "engine/input/input.h"

namespace ember {
namespace {

/// How far a press may wander and still be a tap, in units of the reference screen.
constexpr float kTapSlack = 12;
/// Finding what lies under a pointer walks the whole scene, so for one at rest it is not done every frame.
constexpr int kFramesBetweenLooks = 6;

// The search starts at the node itself, passes over drag listeners that are switched off, and may
// end with null.
Ref<Node> DragListenerAbove(Ref<Node> node) {
    while (node && !AnyAnswers<DragListener, bool>(*node, &DragListener::IsInteractable, true))
        node = node->Parent();
    return node;
}

bool TakesHeldPointers(Ref<Node> widget) {
    return widget && AnyAnswers(*widget, &PointerListener::TakesHeldPointers, true);
}

}  // namespace

template <class Listener>
void Router::Grip::Take(Ref<Node> widget, void (Listener::*hook)(const Pointer&), const Pointer& pointer) {
    // Set even for a widget that is switched off: the pointer then stays with it, while the empty
    // `told` means no hooks and no tap.
    node = widget;
    if (!IsResponsive(*widget)) return;
    widget->ForEachRunning<Listener>([&](Listener& listener) {
        told.emplace_back(dynamic_cast<Component*>(&listener));
        Guard(*told.back(), [&] { (listener.*hook)(pointer); });
    });
}

template <class Listener>
void Router::Grip::Drop(void (Listener::*hook)(const Pointer&), const Pointer& pointer) {
    // The grip is emptied before the first hook runs, so a second `Drop` finds nobody left to
    // tell.
    for (const Ref<Component>& component : std::exchange(*this, {}).told) {
        if (component && !component->IsDoomed())
            Guard(*component, [&] { (dynamic_cast<Listener&>(*component).*hook)(pointer); });
    }
}

void Router::Press(InputSource source, Vec2 position) {
    Hold& hold = holds[source] = {.pointer = {position, position}, .start = position};
    if (const Key* key = std::get_if<Key>(&source)) hold.key = *key;
    const Ref<Node> widget = WidgetUnder(hold);
    // If another source already presses the widget, this hold stays without one, but is still
    // followed until its release.
    if (IsFree(widget, &Hold::pressed))
        hold.pressed.Take(widget, &PointerListener::OnPointerPress, hold.pointer);
}

void Router::Move(InputSource source, Vec2 position) {
    Hold& hold = holds.at(source);
    hold.pointer = {position, hold.pointer.position};
    // A drag that begins here also gets its first `OnDrag` from the same move.
    if (!hold.dragged.node) BeginDragIfDue(hold);
    if (hold.dragged.node) hold.dragged.node->Send(&DragListener::OnDrag, hold.pointer);
    else Slide(hold);
}

void Router::Release(InputSource source, Vec2 position) {
    // The lift may come at a new place. Treating that as a move first lets it begin a drag, which
    // then rules out the tap.
    if (position != holds.at(source).pointer.position) Move(source, position);
    Hold hold = std::move(holds.extract(source).mapped());
    const Ref<Node> widget = hold.pressed.node;
    // Decided before `LetGo`, which empties the grips that this looks at.
    const bool isTap = widget && !hold.pressed.told.empty() && !hold.dragged.node &&
                       WidgetUnder(hold) == widget && IsResponsive(*widget);
    LetGo(hold);
    if (isTap) widget->Send(&PointerListener::OnTap);
}

void Router::ReleaseAll() {
    for (auto& [source, hold] : std::exchange(holds, {})) LetGo(hold);
}

void Router::Wheel(Vec2 position, float notches) {
    if (const Ref<Node> node = DragListenerAbove(HitMap().NodeAt(position)))
        node->Send(&DragListener::OnWheel, notches);
}

void Router::Review() {
    const auto isLost = [](const Grip& grip) {
        // A grip that told nobody is never lost, since there is nobody to notify.
        return !grip.told.empty() && !(grip.node && Input::IsRouting() && IsResponsive(*grip.node));
    };
    for (auto& [source, hold] : holds) {
        if (isLost(hold.pressed) || isLost(hold.dragged)) LetGo(hold);
        if (Time::Frame() % kFramesBetweenLooks != 0 || hold.dragged.node) continue;
        // A key leaves its control once another one, or none, answers to it. The next line then
        // offers it to the new one in the same pass.
        if (hold.key && WidgetUnder(hold) != hold.pressed.node) LetGo(hold);
        if (!hold.pressed.node) Slide(hold);
    }
}

Ref<Node> Router::WidgetUnder(const Hold& hold) {
    return hold.key ? HitMap().ControlFor(*hold.key) : HitMap().NodeAt(hold.pointer.position);
}

bool Router::IsFree(Ref<Node> widget, Grip Hold::*grip) const {
    // Only grips of the same kind are compared, so one pointer may drag a widget that another
    // presses.
    const auto holdsIt = [&](const auto& entry) { return (entry.second.*grip).node == widget; };
    return widget && std::ranges::none_of(holds, holdsIt);
}

void Router::BeginDragIfDue(Hold& hold) {
    // With a screen scale of 1.5 a drag is due from 18 pixels on, measured from where the press
    // began.
    if (Distance(hold.start, hold.pointer.position) < kTapSlack * Graphics::ScreenScale()) return;
    const Ref<Node> taker = DragListenerAbove(hold.pressed.node);
    if (!taker || !Input::IsRouting()) return;
    // If an ancestor takes the drag, the pressed widget hears its release first. A widget that
    // takes its own drag stays pressed until the end.
    if (taker != hold.pressed.node) LetGo(hold);
    if (IsFree(taker, &Hold::dragged)) hold.dragged.Take(taker, &DragListener::OnDragBegin, hold.pointer);
}

// A thumb that drifts off a pad keeps it until it meets another.
void Router::Slide(Hold& hold) {
    if (hold.pressed.node && !TakesHeldPointers(hold.pressed.node)) return;
    const Ref<Node> next = WidgetUnder(hold);
    // A pad that this hold already presses is not free either, so staying on it does not press it
    // again.
    if (!TakesHeldPointers(next) || !IsResponsive(*next) || !IsFree(next, &Hold::pressed)) return;
    LetGo(hold);
    hold.pressed.Take(next, &PointerListener::OnPointerPress, hold.pointer);
}

void Router::LetGo(Hold& hold) {
    // The drag ends before the press, the reverse of how they began.
    hold.dragged.Drop(&DragListener::OnDragEnd, hold.pointer);
    hold.pressed.Drop(&PointerListener::OnPointerRelease, hold.pointer);
}

}  // namespace ember
