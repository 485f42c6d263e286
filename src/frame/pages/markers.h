#pragma once

#include "engine/script.h"

// Components that a scene may carry, and that do nothing.

namespace ember {

class CanvasIpad final : public Component {};
class PopupEffect final : public Component {};
class HidePanel final : public Component {};
class CommonOnScreenControl final : public Component {};
class EditInIsolation final : public Component {};
class MenuDemoControl final : public Component {};
class Change final : public Component {};

class testScrollview final : public Component {
public:
    static void Describe(Schema<testScrollview>& schema) { schema.Operation("btn", &testScrollview::btn); }

    void btn() {}
};

namespace AFramework::Anim {

class AFSkeletonAutoAnim final : public Component {};

}  // namespace AFramework::Anim
}  // namespace ember
