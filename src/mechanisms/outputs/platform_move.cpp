#include "mechanisms/outputs/platform_move.h"

#include <cmath>

#include "engine/graphics/shapes.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/physics.h"
#include "mechanisms/outputs/carriers.h"

namespace ember {
namespace {

/// Nearer than this to its waypoint, a platform counts as there.
constexpr float kStill = 0.001f;
/// How squarely a body must lie ahead for the platform to count as pressing on it.
constexpr float kAhead = 0.5f;
/// How far ahead of a rider his way must be clear, and how much of his width the test spans.
constexpr float kClearance = 0.08f;
constexpr float kInset = 0.8f;
constexpr float kSqueezeWait = 0.3f;
constexpr float kGiveBack = 0.06f;

Vec2 Abs(Vec2 v) { return {std::abs(v.x), std::abs(v.y)}; }

}  // namespace

std::vector<Vec2> RopePoints(const std::vector<Ref<Node>>& waypoints) {
    if (waypoints.size() < 2) return {Vec2{}, Vec2{}};
    std::vector<Vec2> points;
    points.reserve(waypoints.size());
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
    StartLeg();
}

void PlatformMoveController::StartLeg() {
    isHeld = false;
    running = Tween::Move(node, listTransMove[static_cast<size_t>(movePosCurrentIndex)]->Position(),
                          PerSecond(speedMove))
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

void PlatformMoveController::StopMove() {
    running.Stop();
    isHeld = false;
}

Vec2 PlatformMoveController::Heading() const {
    if ((!running && !isHeld) || listTransMove.empty()) return {};
    const Vec2 way = listTransMove[static_cast<size_t>(movePosCurrentIndex)]->Position() - node->Position();
    return way.Length() < kStill ? Vec2{} : way / way.Length();
}

// A body that the platform pushes ahead of it has nowhere to go once it meets the ground, and a rider none
// once his head meets a ceiling; rather than squeeze either into the rock, the platform waits until the way
// is clear.
void PlatformMoveController::OnPhysicsStep() {
    if (IsSqueezing()) {
        // Its last step already bit into what it met: it gives that back, and holds.
        if (!isHeld) node->Move(Heading() * -kGiveBack);
        running.Stop();
        isHeld = true;
        squeezeWait = kSqueezeWait;
    } else if (isHeld) {
        squeezeWait -= Time::Delta();
        if (squeezeWait <= 0) StartLeg();
    }
    isPressingOnBody = false;
}

void PlatformMoveController::OnCollisionStay(const Collision& collision) {
    const Ref<Body> body = collision.other.GetBody();
    if (!body || body->type != BodyType::Dynamic || body->node->Parent() == node) return;
    // The normal points at the platform, so a body ahead of it lies against the heading.
    if (Dot(collision.normal, Heading()) < -kAhead) isPressingOnBody = true;
}

bool PlatformMoveController::IsSqueezing() const {
    const Vec2 heading = Heading();
    if (heading == Vec2{}) return false;
    if (isPressingOnBody) return true;
    const std::vector<Ref<Node>> riders = node->Children();
    return std::ranges::any_of(riders,
                               [&](const Ref<Node>& rider) { return IsBlockedAhead(*rider, heading); });
}

bool PlatformMoveController::IsBlockedAhead(const Node& rider, Vec2 heading) const {
    const Ref<Body> body = rider.Get<Body>();
    const Ref<BoxCollider> shape = rider.Get<BoxCollider>();
    if (!body || !shape || body->type != BodyType::Dynamic) return false;
    // A thin strip along his leading side, a little short of his corners so that the floor he stands on and
    // the wall he walks beside are not taken for what is ahead.
    const Rect bounds = shape->Bounds();
    const Vec2 across{-heading.y, heading.x};
    const Vec2 lead = bounds.Center() + heading * (Dot(bounds.Size() / 2, Abs(heading)) + kClearance);
    const Vec2 side = across * (Dot(bounds.Size() / 2, Abs(across)) * kInset);
    const Ref<Collider> found =
        Physics::FindIn(lead - side, lead + side, LayerMask::Of(Layer::Named("Ground")));
    return found && !found->trigger && !found->node->IsWithin(*node);
}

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
