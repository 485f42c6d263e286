/*
 * Drives a hanging column through one cycle for each press: wait, shorten, wait, lengthen, report
 * to the group. The flags isMove and isMoveBack hold the phase, and delayed calls under one shared
 * name switch it. While isMove is set, each frame changes the sprite's height, and the saw and
 * collider are then fitted to that height.
 */
#include "mechanisms/outputs/column_move.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/physics.h"
#include "mechanisms/switches/switch_groups.h"

namespace ember {
namespace {

/// How far the saw's centre hangs below the column's tip, less the column itself.
constexpr float kSawDrop = 0.4f;
// Both waits of the cycle use this name, so stopping it cancels whichever is pending.
constexpr std::string_view kWait = "ColumnWait";

}  // namespace

void ColumnMoveItemController::Describe(Schema<ColumnMoveItemController>& schema) {
    schema.Link("columnSpriteRender", &ColumnMoveItemController::columnSpriteRender)
        .Link("myColliderSize", &ColumnMoveItemController::myColliderSize)
        .Link("sawTrans", &ColumnMoveItemController::sawTrans)
        .Link("colorDisplaySprite", &ColumnMoveItemController::colorDisplaySprite)
        .Field("delayTimeNextMove", &ColumnMoveItemController::delayTimeNextMove)
        .Field("delayTimeMoveBack", &ColumnMoveItemController::delayTimeMoveBack)
        .Field("speedMove", &ColumnMoveItemController::speedMove)
        .Field("speedMoveBack", &ColumnMoveItemController::speedMoveBack)
        .Field("minSizeMove", &ColumnMoveItemController::minSizeMove)
        .Field("maxSizeMove", &ColumnMoveItemController::maxSizeMove);
}

void ColumnMoveItemController::OnCreate() {
    SetUpChangeSize();
    Move();
}

void ColumnMoveItemController::SetColor(Color color) {
    if (colorDisplaySprite) colorDisplaySprite->color = color;
}

void ColumnMoveItemController::SetUpChangeSize() {
    if (!columnSpriteRender) return;
    Node& column = *columnSpriteRender->node;
    column.SetSize({column.Size().x, maxSizeMove});
}

void ColumnMoveItemController::MoveWithPress() {
    // A press in mid-cycle starts over from the present length. Without this stop, an older wait
    // could still fire and set the column moving in the wrong phase.
    Stop(kWait);
    isMoveDone = false;
    isMoveBack = false;
    isMove = false;
    Delay(kWait, delayTimeNextMove, [this] {
        isMove = true;
        isMoveBack = false;
    });
}

void ColumnMoveItemController::OnFrame() {
    if (isMove) Move();
}

// Also shapes the column once, at full length, before any press.
void ColumnMoveItemController::Move() {
    if (!columnSpriteRender) return;
    Node& column = *columnSpriteRender->node;
    currentSizeColumn = column.Size();
    float height = currentSizeColumn.y;
    bool isCycleOver = false;
    if (isMove && !isMoveBack) Retract(height);
    else if (isMove) isCycleOver = Extend(height);
    // The size goes in first, since the saw and the collider read it back from the sprite's node.
    column.SetSize({currentSizeColumn.x, height});
    SetPosSaw();
    SetCollider();
    // The group hears of the end only after the column, saw and collider have their final shape.
    if (isCycleOver && columnMoveButtonBaseControl)
        columnMoveButtonBaseControl->CheckColumnEndMoveAndRelease();
}

void ColumnMoveItemController::Retract(float& height) {
    height -= speedMove * Time::Delta();
    // With the defaults, going from 2.5 to 2.4 at 2 a second takes about 0.05 seconds; the column
    // then holds for 2 seconds.
    if (height > minSizeMove) return;
    height = minSizeMove;
    isMove = false;
    Delay(kWait, delayTimeMoveBack, [this] {
        isMove = true;
        isMoveBack = true;
    });
}

bool ColumnMoveItemController::Extend(float& height) {
    height += speedMoveBack * Time::Delta();
    if (height < maxSizeMove) return false;
    isMoveDone = true;
    // With isMove cleared, OnFrame no longer calls Move, so the end is reported once a cycle.
    isMove = false;
    height = maxSizeMove;
    return true;
}

void ColumnMoveItemController::SetPosSaw() {
    // At a length of 2.5 the saw sits at 0.4 - 2.5 = -2.1.
    if (sawTrans && columnSpriteRender)
        sawTrans->SetLocalPosition({0, kSawDrop - columnSpriteRender->node->Size().y});
}

void ColumnMoveItemController::SetCollider() {
    if (!myColliderSize || !columnSpriteRender) return;
    const float height = columnSpriteRender->node->Size().y;
    sizeCollider = {myColliderSize->Size().x, height};
    // The column hangs down from its origin, so its centre is half its length below: -1.25 for
    // 2.5.
    offsetCollider = {myColliderSize->Offset().x, -height / 2};
    myColliderSize->SetSize(sizeCollider);
    myColliderSize->SetOffset(offsetCollider);
}

}  // namespace ember
