#pragma once

#include "engine/script.h"

namespace ember {

/// A level's key to the home screen's chest room: taken once, and offered only while the player holds at most
/// two. It hides its parent, which carries the look.
class KeyChest final : public Component {
public:
    /// The key of that level has been taken, so the level no longer offers it.
    static bool IsTakenIn(int level);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Leans the dust of a jump away from the way that the stick points.
class SmokeJump1 final : public Component {
public:
    Ref<Node> jump_1;

    static void Describe(Schema<SmokeJump1>& schema) { schema.Link("jump_1", &SmokeJump1::jump_1); }

    void SetRotation();

private:
    void OnEnable() override { SetRotation(); }
};

}  // namespace ember
