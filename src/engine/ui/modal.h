#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace ember {

/// For something that covers the whole game and has to be left by its own buttons. While it runs, widgets get
/// input even where the scene has switched routing off, and scripts that look every frame see none.
class Modal final : public Component {
    void OnEnable() override { ++Input::Get().modalCount; }
    void OnDisable() override { --Input::Get().modalCount; }
};

}  // namespace ember
