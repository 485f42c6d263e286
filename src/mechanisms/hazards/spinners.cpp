#include "mechanisms/hazards/spinners.h"

namespace ember {
namespace {

/// A platform sits this far above the end of its arm.
constexpr float kPlatformAboveArm = 0.14f;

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
    const float turn = speedRotate * static_cast<float>(direction) * Time::Delta();
    centerPointObject->SetLocalRotation(centerPointObject->LocalRotation() + turn);
    for (size_t i = 0; i < point.size(); ++i) {
        if (i < ground.size() && ground[i])
            ground[i]->SetPosition(point[i]->Position() + Vec2{0, kPlatformAboveArm});
    }
}

}  // namespace ember
