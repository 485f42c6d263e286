/*
 * Turns a cross each frame and sets level platforms at the ends of its arms. The turn is made
 * first, as a trial, because the platforms' new places are read from points that turn with the
 * cross. If a rider would be pressed into solid ground, the angle is put back and no platform
 * moves; the next frame tries again.
 */
#include "mechanisms/hazards/spinners.h"

#include "engine/physics/physics.h"

namespace ember {
namespace {

/// A platform sits this far above the end of its arm.
constexpr float kPlatformAboveArm = 0.14f;
/// What a rider's feet take up, which touch his platform.
constexpr float kFeet = 0.1f;

}  // namespace

void Rotate4ItemController::Describe(Schema<Rotate4ItemController>& schema) {
    schema.Link("point", &Rotate4ItemController::point)
        .Link("ground", &Rotate4ItemController::ground)
        .Link("centerPointObject", &Rotate4ItemController::centerPointObject)
        .Field("speedRotate", &Rotate4ItemController::speedRotate)
        .Field("direction", &Rotate4ItemController::direction);
}

void Rotate4ItemController::OnFrame() {
    if (!centerPointObject) return;
    const float before = centerPointObject->LocalRotation();
    centerPointObject->SetLocalRotation(before + speedRotate * static_cast<float>(direction) * Time::Delta());
    // Ends and platforms pair up by index; extras in the longer list are ignored.
    const size_t arms = std::min(point.size(), ground.size());
    for (size_t i = 0; i < arms; ++i) {
        // Every arm is tested before any platform is placed, so a blocked turn never leaves some
        // of them moved.
        if (ground[i] && WouldCrush(*ground[i], PlaceOf(i) - ground[i]->Position())) {
            centerPointObject->SetLocalRotation(before);
            return;
        }
    }
    for (size_t i = 0; i < arms; ++i) {
        if (ground[i]) ground[i]->SetPosition(PlaceOf(i));
    }
}

Vec2 Rotate4ItemController::PlaceOf(size_t arm) const {
    return point[arm]->Position() + Vec2{0, kPlatformAboveArm};
}

bool Rotate4ItemController::WouldCrush(Node& platform, Vec2 step) const {
    for (const Ref<Node>& rider : platform.Children()) {
        const Ref<Collider> body = rider->IsRiding() ? rider->Get<Collider>() : nullptr;
        if (!body || !body->IsRunning()) continue;
        const Rect room = body->Bounds();
        // The test leaves out the lowest 0.1 of the rider, or the platform underfoot could count
        // as an obstacle.
        const Vec2 aboveFeet{room.min.x, room.min.y + kFeet};
        const Ref<Collider> solid =
            Physics::FindIn(aboveFeet + step, room.max + step, LayerMask::Of(Layer::Named("Ground")));
        // Triggers don't block, nor does anything that belongs to this mechanism.
        if (solid && !solid->trigger && !solid->node->IsWithin(*node)) return true;
    }
    return false;
}

}  // namespace ember
