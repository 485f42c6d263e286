#include "mechanisms/outputs/platform_move.h"

#include <cmath>

#include "engine/graphics/shapes.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/physics.h"
#include "mechanisms/outputs/carriers.h"

namespace ember {

std::vector<Vec2> RopePoints(const std::vector<Ref<Node>>& waypoints) {
    if (waypoints.size() < 2) return {Vec2{}, Vec2{}};
    std::vector<Vec2> points;
    for (const Ref<Node>& point : waypoints) points.push_back(point->Position());
    return points;
}

void PlatformMoveController::Describe(Schema<PlatformMoveController>& schema) {
    schema.Field("listTransMove", &PlatformMoveController::listTransMove)
        .Field("platformDirection", &PlatformMoveController::platformDirection)
        .Field("activePlatfomEffector", &PlatformMoveController::activePlatfomEffector)
        .Field("activeLine", &PlatformMoveController::activeLine)
        .Field("speedMove", &PlatformMoveController::speedMove)
        .Field("easeMove", &PlatformMoveController::easeMove)
        .Field("sizeMainSprite", &PlatformMoveController::sizeMainSprite)
        .Link("platformCollider", &PlatformMoveController::platformCollider)
        .Link("effector", &PlatformMoveController::effector)
        .Link("colorDisplaySprite", &PlatformMoveController::colorDisplaySprite)
        .Link("ropeLinerender", &PlatformMoveController::ropeLinerender)
        .Link("mainSpriteRender", &PlatformMoveController::mainSpriteRender)
        .Link("setParent", &PlatformMoveController::setParent);
}

// The level holds only the platform and its waypoints; the rest is shaped from them as it loads.
void PlatformMoveController::OnCreate() {
    UpdateComponent();
    SetupDirection();
    SetupPlatformEffector();
    SetUpLine();
}

void PlatformMoveController::SetColor(Color color) {
    if (colorDisplaySprite) colorDisplaySprite->color = color;
}

// Without waypoints it has nowhere to go, and stays.
void PlatformMoveController::Move() {
    if (listTransMove.empty()) return;
    const int last = static_cast<int>(listTransMove.size()) - 1;
    int& i = movePosCurrentIndex;
    if (isPress && i < last) ++i;
    if (!isPress && i > 0) --i;
    const bool arrivesAtEnd = isPress ? i == last : i == 0;
    currentEaseMove = arrivesAtEnd ? easeMove : Ease::Linear;
    running = Tween::Move(node, listTransMove[static_cast<size_t>(i)]->Position(), PerSecond(speedMove))
                  .Eased(currentEaseMove)
                  .OnPhysicsSteps()
                  .OnComplete({this, &PlatformMoveController::LegDone});
}

void PlatformMoveController::LegDone() {
    const int last = static_cast<int>(listTransMove.size()) - 1;
    const bool atEnd = isPress ? movePosCurrentIndex == last : movePosCurrentIndex == 0;
    if (atEnd) StopMove();
    else Move();
}

void PlatformMoveController::StopMove() { running.Stop(); }

void PlatformMoveController::SetMove(bool value) {
    StopMove();
    isPress = value;
}

void PlatformMoveController::SetMoveOpposite() { SetMove(!isPress); }

void PlatformMoveController::UpdateComponent() {
    SetupPos();
    UpdateRopeLinerender();
    UpdateSizeCollider();
    UpdateSizeOfColorDisplay();
}

void PlatformMoveController::SetupPos() {
    if (!listTransMove.empty()) listTransMove.front()->SetPosition(node->Position());
}

void PlatformMoveController::UpdateRopeLinerender() {
    if (!ropeLinerender) return;
    ropeLinerender->inWorld = true;
    ropeLinerender->points = RopePoints(listTransMove);
}

void PlatformMoveController::UpdateSizeCollider() {
    if (!platformCollider || !mainSpriteRender) return;
    const Vec2 size = mainSpriteRender->node->Size();
    platformCollider->SetSize({std::abs(size.x), std::abs(size.y)});
}

void PlatformMoveController::UpdateSizeOfColorDisplay() {
    if (!colorDisplaySprite || !mainSpriteRender) return;
    const Vec2 size = mainSpriteRender->node->Size();
    colorDisplaySprite->node->SetLocalScale(
        {std::abs(size.x / sizeMainSprite.x), std::abs(size.y / sizeMainSprite.y)});
}

void PlatformMoveController::SetupDirection() {
    const bool isStraight = platformDirection == PlatformDirection::STRAIGHT;
    const float turn = platformDirection == PlatformDirection::ANGLE90    ? 90.0f
                       : platformDirection == PlatformDirection::ANGLE270 ? 270.0f
                                                                          : 0.0f;
    node->SetLocalRotation(turn);
    if (setParent) setParent->isCanCheckCollision = isStraight;
}

void PlatformMoveController::SetupPlatformEffector() {
    if (effector) effector->SetEnabled(activePlatfomEffector);
}

void PlatformMoveController::SetUpLine() {
    if (ropeLinerender) ropeLinerender->SetEnabled(activeLine);
    for (const Ref<Node>& point : listTransMove) {
        if (const Ref<Sprite> marker = point->Get<Sprite>()) marker->SetEnabled(activeLine);
    }
}

}  // namespace ember
