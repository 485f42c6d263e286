#pragma once

#include "engine/script.h"

namespace ember {

class BoxCollider;
class Sprite;

/// A column that hangs from its origin with a spike at its tip, and for ever draws itself up, waits, and
/// thrusts down again, slowly at first. Its length is the height of its tiled sprite.
class ColumnSpikeMoveController final : public Component {
public:
    /// The shaft, as long as the column, and the spike's own collider at the tip; either may be missing.
    Ref<BoxCollider> boxColumn1;
    Ref<BoxCollider> boxColumn2;
    Ref<Node> spikeTrans;
    /// Tiled down from its node's top edge.
    Ref<Sprite> columnSpriteRender;
    float delayTimeStartMove = 0;
    float delayTimeMoveBack = 0;
    float delayTimeNextMove = 0;
    /// Lengths a second: drawing up, and the most that thrusting down reaches.
    float speedMove = 0;
    float speedMoveBack = 0;
    float currentSpeedMoveBack = 0;
    /// It is drawing itself up, or thrusting down.
    bool isMove = false;
    bool isMoveBack = false;
    float minSizeMove = 1.1f;
    float maxSizeMove = 1.2f;

    static void Describe(Schema<ColumnSpikeMoveController>& schema);

    /// Gives the sprite its full length, as the column first hangs.
    void UpdateChangeSizeSprite();

private:
    void OnCreate() override;
    void OnFrame() override;

    float Length() const;
    void SetLength(float length);
    /// Still for a while; then it moves the other way, up when `retractNext`.
    void Rest(float seconds, bool retractNext);
    void Retract();
    void Extend();

    // Working copies.
    float currentSizeColumn = 0;
    Vec2 sizeCollider;
    Vec2 offsetCollider;
    Vec2 offsetCollider2;
};

}  // namespace ember
