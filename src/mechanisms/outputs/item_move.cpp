/*
 * Sends an item to and fro along its waypoints without end. Creation puts it on the first waypoint
 * and draws the rope, then starts the first leg; each finished leg calls Move again, which picks
 * the next waypoint from the index and direction kept between calls.
 */
#include "mechanisms/outputs/item_move.h"

#include "engine/graphics/shapes.h"
#include "mechanisms/outputs/platform_move.h"

namespace ember {

void ItemMoveController::Describe(Schema<ItemMoveController>& schema) {
    schema.Link("itemMoveTrans", &ItemMoveController::itemMoveTrans)
        .Field("listTransMove", &ItemMoveController::listTransMove)
        .Link("ropeLineRender", &ItemMoveController::ropeLineRender)
        .Field("moveSpeed", &ItemMoveController::moveSpeed)
        .Field("easeMove", &ItemMoveController::easeMove);
}

void ItemMoveController::OnCreate() {
    currentIndexMove = 0;
    isMoveNext = true;
    UpdateItem();
    Move();
}

void ItemMoveController::UpdateItem() {
    SetStartPos();
    UpdateRopeLinerender();
}

void ItemMoveController::SetStartPos() {
    if (itemMoveTrans && !listTransMove.empty())
        itemMoveTrans->SetPosition(listTransMove.front()->Position());
}

void ItemMoveController::UpdateRopeLinerender() {
    if (!ropeLineRender) return;
    ropeLineRender->inWorld = true;
    ropeLineRender->points = RopePoints(listTransMove);
}

// With fewer than two waypoints there is no way to go, and it rests where it was put.
void ItemMoveController::Move() {
    if (!itemMoveTrans || listTransMove.size() < 2) return;
    const int last = static_cast<int>(listTransMove.size()) - 1;
    int target = 0;
    if (isMoveNext) {
        // At the last waypoint the step turns back, and the flag turns with it. With three
        // waypoints the targets run 1, 2, 1, 0, 1 and so on.
        target = currentIndexMove < last ? currentIndexMove + 1 : currentIndexMove - 1;
        // The flag is worked out from the old index, so it must be set before currentIndexMove
        // changes.
        isMoveNext = currentIndexMove < last;
    } else {
        target = currentIndexMove <= 0 ? currentIndexMove + 1 : currentIndexMove - 1;
        isMoveNext = currentIndexMove <= 0;
    }
    currentIndexMove = target;
    // The time of a leg follows from its length, as moveSpeed is a speed and not a duration.
    Tween::Move(itemMoveTrans, listTransMove[static_cast<size_t>(target)]->Position(), PerSecond(moveSpeed))
        .Eased(easeMove)
        .OnPhysicsSteps()
        .OnComplete({this, &ItemMoveController::Move});
}

}  // namespace ember
