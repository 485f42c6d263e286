#pragma once

#include "engine/graphics/sprite.h"
#include "engine/input/pointer.h"
#include "engine/scene/action.h"

namespace ember {

/// A value from 0 to `max` along its node's width. One that is not interactable serves as a gauge.
class Slider final : public Component, public DragListener {
public:
    /// Setting the field changes the look and tells nobody.
    float value = 0;
    float max = 1;
    bool interactable = true;
    /// Shown as far as the value goes.
    Ref<Sprite> fill;
    /// A child, which is anchored where the value lies.
    Ref<Node> handle;
    Action<float> onChange;

    static void Describe(Schema<Slider>& schema);

    void SetValue(float next);
    bool IsInteractable() const override { return interactable; }

private:
    void OnPointerPress(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;
    void OnLayout() override;
};

}  // namespace ember
