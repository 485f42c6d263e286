/*
 * Maps a pointer's place along the node to a value, and the value back to a fill and a handle at
 * each layout.
 */
#include "engine/ui/slider.h"

#include "engine/scene/links.h"

namespace ember {

void Slider::Describe(Schema<Slider>& schema) {
    schema.Field("value", &Slider::value)
        .Field("max", &Slider::max)
        .Field("interactable", &Slider::interactable)
        .Link("fill", &Slider::fill)
        .Link("handle", &Slider::handle)
        .Field("onChange", &Slider::onChange)
        .Operation("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float next) {
    next = std::max(0.0f, std::min(next, max));
    if (std::exchange(value, next) != next) onChange.Raise(next);
}

void Slider::OnDrag(const Pointer& pointer) {
    const Rect area = node->Area();
    // At 50 along a width of 200 with a max of 10, the value is 2.5; SetValue limits a pointer
    // beyond the ends.
    SetValue(max * (pointer.In(*node).x - area.min.x) / area.Size().x);
}

void Slider::OnLayout() {
    // Clamped again because the fields can be set without SetValue.
    const float share = max > 0 ? Clamp01(value / max) : 0;
    if (fill) fill->fill = share;
    if (handle) handle->SetAnchor({{share, 0.5f}, {share, 0.5f}});
}

}  // namespace ember
