/*
 * Turns presses into events and into a sinking motion that exists only in the drawing. A press
 * sets the depth to 1 at once and it stays there while held; after the release a spring in real
 * time brings it back to 0. Modify reads that depth to shrink and lower the subtree.
 */
#include "engine/ui/control.h"

#include "engine/core/time.h"

namespace ember {
namespace {

constexpr float kSunkShrink = 0.06f;
/// As a share of the control's height.
constexpr float kSunkDrop = 0.035f;
constexpr float kStiffness = 900;
constexpr float kDamping = 26;
/// The spring is stable for steps up to this long.
constexpr float kLongestSpringStep = 0.025f;

}  // namespace

void Control::Describe(Schema<Control>& schema) {
    schema.Field("interactable", &Control::interactable)
        .Field("key", &Control::key)
        .Field("sink", &Control::sink)
        .Field("greyed", &Control::greyed)
        .Field("onPress", &Control::onPress)
        .Field("onRelease", &Control::onRelease)
        .Operation("SetInteractable", &Control::SetInteractable);
}

void Control::OnPointerPress(const Pointer&) {
    isHeld = true;
    depth = 1;
    depthRate = 0;
    OnHeldChanged();
    onPress.Raise();
}

void Control::Release() {
    // Lets one call through for each press, so OnDisable raises nothing on a control that is not
    // held.
    if (!std::exchange(isHeld, false)) return;
    OnHeldChanged();
    onRelease.Raise();
}

void Control::OnDisable() {
    depth = depthRate = 0;
    Release();
}

void Control::OnAnimate() {
    if (isHeld) return;
    const float step = std::min(Time::RealDelta(), kLongestSpringStep);
    // Damping of 26 is below the critical 2 * sqrt(900) = 60, so the depth swings past 0 and the
    // control swells briefly before it rests.
    depthRate -= (kStiffness * depth + kDamping * depthRate) * step;
    depth += depthRate * step;
    if (std::abs(depth) < 0.01f && std::abs(depthRate) < 0.1f) depth = depthRate = 0;
}

void Control::Modify(DrawContext& context, int) const {
    if (!interactable) context.shade = context.shade * greyed;
    const float sunk = depth * sink;
    if (sunk == 0) return;
    const Rect bounds = node->DrawnToWorld().Bounds(node->Area());
    const float scale = 1 - kSunkShrink * sunk;
    const Vec2 drop{0, -kSunkDrop * sunk * bounds.Size().y};
    // The first term keeps the centre in place while shrinking. Fully down with a sink of 1, the
    // scale is 0.94 and a control 100 high drops by 3.5.
    context.warp = context.warp * Transform::From(bounds.Center() * (1 - scale) + drop, 0, {scale, scale});
}

}  // namespace ember
