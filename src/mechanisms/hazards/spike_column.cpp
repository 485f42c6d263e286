/*
 * Shortens and lengthens a spiked column in turn, resting at both ends. `isMove` selects the
 * shortening and `isMoveBack` the lengthening; `Rest` clears both and raises one after a delay.
 * Each moving frame reads the length from the sprite, changes it and passes it to `SetLength`,
 * which keeps the sprite, the spike and the colliders in step.
 */
#include "mechanisms/hazards/spike_column.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/shapes.h"
#include "frame/audio/audio_manager.h"

namespace ember {
namespace {

/// Where the spike hangs below the end of the shaft, and where its collider sits above that end.
constexpr float kSpikeBelowShaft = 0.15f;
constexpr float kTipAboveShaftEnd = 0.3f;

}  // namespace

void ColumnSpikeMoveController::Describe(Schema<ColumnSpikeMoveController>& schema) {
    schema.Link("boxColumn1", &ColumnSpikeMoveController::boxColumn1)
        .Link("boxColumn2", &ColumnSpikeMoveController::boxColumn2)
        .Link("spikeTrans", &ColumnSpikeMoveController::spikeTrans)
        .Link("columnSpriteRender", &ColumnSpikeMoveController::columnSpriteRender)
        .Field("delayTimeStartMove", &ColumnSpikeMoveController::delayTimeStartMove)
        .Field("delayTimeMoveBack", &ColumnSpikeMoveController::delayTimeMoveBack)
        .Field("delayTimeNextMove", &ColumnSpikeMoveController::delayTimeNextMove)
        .Field("speedMove", &ColumnSpikeMoveController::speedMove)
        .Field("speedMoveBack", &ColumnSpikeMoveController::speedMoveBack)
        .Field("minSizeMove", &ColumnSpikeMoveController::minSizeMove)
        .Field("maxSizeMove", &ColumnSpikeMoveController::maxSizeMove)
        .Operation("UpdateChangeSizeSprite", &ColumnSpikeMoveController::UpdateChangeSizeSprite);
}

// Changes the sprite alone; the spike and the colliders follow when `SetLength` runs.
void ColumnSpikeMoveController::UpdateChangeSizeSprite() {
    Node& column = *columnSpriteRender->node;
    column.SetSize({column.Size().x, maxSizeMove});
}

void ColumnSpikeMoveController::OnCreate() {
    // The set-up step, as the level was made; what hangs from the column follows it.
    UpdateChangeSizeSprite();
    SetLength(Length());
    // The column begins at full length, so its first move is to shorten.
    Rest(delayTimeStartMove, true);
}

void ColumnSpikeMoveController::OnFrame() {
    if (isMove) Retract();
    else if (isMoveBack) Extend();
}

float ColumnSpikeMoveController::Length() const { return columnSpriteRender->node->Size().y; }

void ColumnSpikeMoveController::Rest(float seconds, bool retractNext) {
    // Both flags are down during a rest, so `OnFrame` leaves the column alone until the delay
    // raises the one chosen.
    isMove = isMoveBack = false;
    Delay("Move", seconds, [this, retractNext] { (retractNext ? isMove : isMoveBack) = true; });
}

void ColumnSpikeMoveController::Retract() {
    currentSizeColumn = Length() - speedMove * Time::Delta();
    // The length is held at the limit: with a minimum of 1, a step from 1.01 to 0.97 ends at 1.
    if (currentSizeColumn <= minSizeMove) {
        currentSizeColumn = minSizeMove;
        // Each lengthening has to gather speed from a standstill, not from where the last one left
        // off.
        currentSpeedMoveBack = 0;
        Rest(delayTimeMoveBack, false);
    }
    SetLength(currentSizeColumn);
}

void ColumnSpikeMoveController::Extend() {
    // Each frame closes a share of the gap to `speedMoveBack` equal to the frame's seconds. With a
    // target of 10 and frames of 0.02 seconds the speed goes 0, 0.2, 0.396, so the column starts
    // slowly and quickens.
    currentSpeedMoveBack = Lerp(currentSpeedMoveBack, speedMoveBack, std::clamp(Time::Delta(), 0.0f, 1.0f));
    currentSizeColumn = Length() + currentSpeedMoveBack * Time::Delta();
    if (currentSizeColumn >= maxSizeMove) {
        currentSizeColumn = maxSizeMove;
        PlaySound("ColumnSlam");
        Rest(delayTimeNextMove, true);
    }
    // Runs after `Rest` as well, so the frame that ends the move still applies the final length.
    SetLength(currentSizeColumn);
}

// The column hangs down from its local 0. At a length of 2 the spike sits at -2.15, the shaft's
// collider is centred at -1 to span 0 to -2, and the second collider has its offset at -1.7. The
// spike and either collider may be left unset.
void ColumnSpikeMoveController::SetLength(float length) {
    Node& column = *columnSpriteRender->node;
    column.SetSize({column.Size().x, length});
    if (spikeTrans) spikeTrans->SetLocalPosition({0, -kSpikeBelowShaft - length});
    if (boxColumn1) {
        sizeCollider = {boxColumn1->Size().x, length};
        offsetCollider = {boxColumn1->Offset().x, -length / 2};
        boxColumn1->SetSize(sizeCollider);
        boxColumn1->SetOffset(offsetCollider);
    }
    if (boxColumn2) {
        offsetCollider2 = {boxColumn2->Offset().x, kTipAboveShaftEnd - length};
        boxColumn2->SetOffset(offsetCollider2);
    }
}

}  // namespace ember
