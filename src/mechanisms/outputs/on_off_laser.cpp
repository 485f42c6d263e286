/*
 * Keeps a beam's collider and its sprite's alpha in step with isLaserOn. Creation applies the
 * starting state at once, while each later call of LaserStatus flips it, switches the collider
 * immediately and fades the sprite.
 */
#include "mechanisms/outputs/on_off_laser.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/physics.h"

namespace ember {

void OnOffLaserItemController::Describe(Schema<OnOffLaserItemController>& schema) {
    schema.Field("isLaserOn", &OnOffLaserItemController::isLaserOn)
        .Link("myCollider", &OnOffLaserItemController::myCollider)
        .Link("mainLaserSpriteRender", &OnOffLaserItemController::mainLaserSpriteRender)
        .Link("listColorDisplayRender", &OnOffLaserItemController::listColorDisplayRender)
        .Field("speedFade", &OnOffLaserItemController::speedFade)
        .Field("easeFade", &OnOffLaserItemController::easeFade);
}

void OnOffLaserItemController::OnCreate() { SetStartLaserStatus(); }

void OnOffLaserItemController::SetColor(Color color) {
    for (const Ref<Sprite>& sprite : listColorDisplayRender) sprite->color = color;
}

void OnOffLaserItemController::SetStartLaserStatus() {
    if (mainLaserSpriteRender) mainLaserSpriteRender->color = Color{1, 1, 1, isLaserOn ? 1.0f : 0.0f};
    if (myCollider) myCollider->SetEnabled(isLaserOn);
}

void OnOffLaserItemController::LaserStatus() {
    isLaserOn = !isLaserOn;
    if (mainLaserSpriteRender) {
        // A fade still running from the last flip would pull the alpha the other way, so it is
        // stopped first. The new one starts from the alpha reached; a full fade at speed 4 takes
        // 0.25 seconds.
        Tween::StopAll(mainLaserSpriteRender);
        Tween::Fade(mainLaserSpriteRender, isLaserOn ? 1.0f : 0.0f, PerSecond(speedFade)).Eased(easeFade);
    }
    if (myCollider) myCollider->SetEnabled(isLaserOn);
}

}  // namespace ember
