#pragma once

#include "engine/script.h"

namespace ember {

class Animator;
class Collider;
class Sprite;

/// A coin: taken when a hero touches it, or pulled in by a running magnet and counted when it arrives.
class CoinItem final : public Component {
public:
    Ref<Animator> animator;
    /// On its way to a magnet.
    bool isMove = false;
    Ref<Collider> myCollider;
    /// Aims this far above the magnet's owner.
    Vec2 offset{0, 0.2f};
    /// Units a second of game time.
    float speed = 10;
    Ref<Sprite> spriteRender;
    Ref<Node> targetMove;

    static void Describe(Schema<CoinItem>& schema);

    /// Back to rest: in place, shown, and ready to be taken.
    void SetUpStart();

private:
    void OnStart() override { SetUpStart(); }
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    void Collect();
};

}  // namespace ember
