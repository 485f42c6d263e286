#pragma once

#include "engine/script.h"

namespace ember {

class Slider;

/// Who stands on the buttons: a fire hero, an ice hero or a box, and whether anything does.
struct ButtonFlags {
    bool down = false;
    bool down1 = false;
    bool down2 = false;
    bool down3 = false;
};

/// What the button gates share: a button that slides a gate, and maybe a second one, while a hero or a box
/// stands on it, and lets them slide back when it is left.
class ButtonGate : public Component {
public:
    /// The press sound may play.
    bool canSound = true;
    Ref<Node> Rope;
    Ref<Node> pos1;
    Ref<Node> pos2;
    Ref<Node> pos1_2;
    Ref<Node> pos2_2;
    Ref<Node> pos1nut;
    Ref<Node> pos2nut;
    Ref<Node> nutbam;
    /// Units a second, of the gates and the cap.
    float speed = 2;

    static void Describe(Schema<ButtonGate>& schema);

protected:
    virtual ButtonFlags& Flags() = 0;
    virtual Ref<Node> SecondGate() const = 0;
    virtual bool IsSilent() const { return false; }
    /// Slides the gates and the cap down, with a click as a press begins.
    virtual void Press();
    /// Slides the gates and the cap back up once the button is left.
    virtual void Release();

    void SlideCap(const Ref<Node>& to) const;
    void SlideGates(const Ref<Node>& to, const Ref<Node>& secondTo) const;

private:
    void OnLoad() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// A button of the first group: whoever stands on any of its buttons moves every gate of the group.
class controllerRope final : public ButtonGate {
public:
    Ref<Node> Rope2;
    static inline ClassWide<ButtonFlags> group;

    static void Describe(Schema<controllerRope>& schema);

private:
    ButtonFlags& Flags() override { return group; }
    Ref<Node> SecondGate() const override { return Rope2; }
};

/// A button of the second group, which works as the first one does but for its own gates, and silently.
class ControllRope3 final : public ButtonGate {
public:
    Ref<Node> Rope2;
    static inline ClassWide<ButtonFlags> group;

    static void Describe(Schema<ControllRope3>& schema);

private:
    ButtonFlags& Flags() override { return group; }
    Ref<Node> SecondGate() const override { return Rope2; }
    bool IsSilent() const override { return true; }
};

/// A button with a gate of its own. With `deNut` set, the gate holds open for `timeOpen` seconds after the
/// button is left, its gauge running down, and then closes at one unit a second.
class controllerRope2 final : public ButtonGate {
public:
    Ref<Node> Rope_2;
    ButtonFlags flags;
    Ref<Slider> timeSlider;
    float timeOpen = 0;
    Ref<Node> deNut;
    /// The hold time left.
    float t = 0;

    static void Describe(Schema<controllerRope2>& schema);

private:
    ButtonFlags& Flags() override { return flags; }
    Ref<Node> SecondGate() const override { return Rope_2; }
    void Press() override;
    void Release() override;
    Routine CountDown();
};

}  // namespace ember
