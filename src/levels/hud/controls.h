#pragma once

#include "frame/singleton.h"

namespace ember {

class Animator;
class JumpPad;
class MovePad;
class Opacity;

/// Holds the on-screen stick and jump button, so that they can be let go of together.
class Controlinking final : public Component {
public:
    static void Describe(Schema<Controlinking>& schema);

    /// After a pause, an ad or a death no direction stays held: each control needs a fresh press.
    void ResetAll();

private:
    /// The jump button.
    Ref<JumpPad> simpleButton;
    Ref<MovePad> dpad1;
    Ref<MovePad> dpad2;
};

/// The look of the swap button, which names the hero who is steered; and a star over the one who has just
/// become so.
class changeImage final : public SceneSingleton<changeImage> {
public:
    static void Describe(Schema<changeImage>& schema);

    void UpdateImage();

private:
    void OnStart() override;
    /// It follows every swap. The animator forgets its state while the button is hidden, as in the tutorials.
    void OnEnable() override;

    void MarkSteeredHero();

    bool firstTime = false;
    Ref<Animator> manimator;
    /// May be left empty.
    Template EffectStar;
    Ref<Node> Pfire;
    Ref<Node> Pwater;
    /// Whether the star is still due for that hero.
    bool fire = true;
    bool water = true;
};

/// Whether the swap button is held, by a finger or by its key, as the tutorial reads it.
class touchButton final : public Component {
public:
    enum class ButtonState { None, PressedDown, Released, Held };

    /// The one made last.
    static inline constinit ClassWide<Ref<touchButton>> TB;

    ButtonState CurrentState = ButtonState::None;

    static void Describe(Schema<touchButton>& schema);

    void PressDown();
    void Release() { pressedDown = false; }

private:
    void OnCreate() override { TB = this; }
    void OnFrame() override;
    void OnLateFrame() override { pressedLastFrame = pressedDown; }

    bool pressedDown = false;
    bool pressedLastFrame = false;
};

/// Fades the on-screen controls where a hero stands behind them, so that neither is ever hidden.
class ControlsGiveWay final : public Component {
public:
    static void Describe(Schema<ControlsGiveWay>& schema);

private:
    void OnLateFrame() override;

    bool CoversAHero(const Node& control) const;

    /// What fades: each has an `Opacity`.
    std::vector<Ref<Opacity>> controls;
    /// A hero's body around his feet, in units of the world.
    Vec2 heroSize{0.9f, 1.6f};
    float fadedAlpha = 0.3f;
    /// How much of the way it goes in a second.
    float speed = 8;
};

}  // namespace ember
