#pragma once

#include "engine/input/input.h"
#include "engine/script.h"
#include "engine/ui/control.h"

namespace ember {

/// Makes the back key click the button on its node, even one that is covered or not interactable. A button's
/// own `key: Back` works only when a finger could.
class AndroidBackButton final : public Component {
    void OnFrame() override {
        if (Input::WasPressed(Key::Back)) node->Get<Button>()->onClick.Raise();
    }
};

/// A widget that acts as soon as a finger lands on it.
class PressHandler final : public Component, public PointerListener {
public:
    Action<> OnPress;

    static void Describe(Schema<PressHandler>& schema) { schema.Field("OnPress", &PressHandler::OnPress); }

private:
    void OnPointerPress(const Pointer&) override { OnPress.Raise(); }
};

}  // namespace ember
