#pragma once

#include "engine/ui/control.h"

namespace ember {

/// A control that a tap turns on and off, or one of a group of tabs.
class Toggle final : public Control {
public:
    /// Setting the field changes the look and tells nobody.
    bool isOn = false;
    /// Shown while it is on, and while it is off.
    Ref<Node> onLook;
    Ref<Node> offLook;
    /// An ancestor. Of the toggles that name the same one, only one is on, and a tap never turns it off.
    Ref<Node> group;
    Action<bool> onChange;

    static void Describe(Schema<Toggle>& schema);

    void SetOn(bool on);

private:
    void OnTap() override { SetOn(group || !isOn); }
    void OnLayout() override;
};

}  // namespace ember
