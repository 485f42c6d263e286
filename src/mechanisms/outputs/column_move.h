#pragma once

#include "engine/script.h"

namespace ember {

class BoxCollider;
class PushButtonColumnMoveManager;
class Sprite;

/// A column hanging from its anchor with a saw at its tip. Pressed, it waits, draws the saw up, waits again,
/// lets it down and reports to its group.
class ColumnMoveItemController final : public Component {
public:
    Ref<PushButtonColumnMoveManager> columnMoveButtonBaseControl;
    /// Its height is the column's length.
    Ref<Sprite> columnSpriteRender;
    Ref<BoxCollider> myColliderSize;
    Ref<Node> sawTrans;
    Ref<Sprite> colorDisplaySprite;
    float delayTimeNextMove = 0.3f;
    float delayTimeMoveBack = 2;
    float speedMove = 2;
    float speedMoveBack = 1;
    float minSizeMove = 2.4f;
    float maxSizeMove = 2.5f;
    bool isMove = false;
    bool isMoveBack = false;
    bool isMoveDone = false;
    Vec2 currentSizeColumn;
    Vec2 sizeCollider;
    Vec2 offsetCollider;

    static void Describe(Schema<ColumnMoveItemController>& schema);

    void SetColor(Color color);
    void SetColumnMoveBase(Ref<PushButtonColumnMoveManager> manager) {
        columnMoveButtonBaseControl = manager;
    }
    void MoveWithPress();
    void Move();
    void SetPosSaw();
    void SetCollider();
    void SetUpChangeSize();

private:
    void OnCreate() override;
    void OnFrame() override;
    void Retract(float& height);
    /// Says whether the cycle is over.
    bool Extend(float& height);
};

}  // namespace ember
