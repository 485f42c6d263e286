#pragma once

#include "engine/graphics/renderer.h"
#include "engine/input/pointer.h"
#include "engine/scene/action.h"

namespace ember {

/// Base of the widgets that are pressed. It sinks and greys its subtree only in the drawing, so the node's
/// pose and colours stay free for scripts and tweens.
class Control : public DrawModifier, public PointerListener {
public:
    bool interactable = true;
    /// Presses it as a finger would, as long as a finger could.
    std::optional<Key> key;
    /// How deep it goes; 0 for a veil or a whole page that can be tapped.
    float sink = 1;
    /// Multiplies its colours while it is not interactable.
    Color greyed{0.58f, 0.58f, 0.6f};
    Action<> onPress;
    Action<> onRelease;

    static void Describe(Schema<Control>& schema);

    void SetInteractable(bool on) { interactable = on; }
    bool IsHeld() const { return isHeld; }
    /// Lets go at once; the finger or key that is on it has to press anew.
    void Release();

    bool IsInteractable() const final { return interactable; }
    std::optional<Key> BoundKey() const final { return key; }
    void Modify(DrawContext& context, int) const final;

protected:
    void OnDisable() override;

private:
    virtual void OnHeldChanged() {}

    void OnPointerPress(const Pointer&) final;
    void OnPointerRelease(const Pointer&) final { Release(); }
    void OnAnimate() final;

    bool isHeld = false;
    /// 0 at rest and 1 when fully down.
    float depth = 0;
    float depthRate = 0;
};

/// A control that is tapped.
class Button final : public Control {
public:
    Action<> onClick;

    static void Describe(Schema<Button>& schema) {
        schema.Include<Control>().Field("onClick", &Button::onClick);
    }

private:
    void OnTap() override { onClick.Raise(); }
};

}  // namespace ember
