/*
 * Switches hazards by showing or hiding their nodes and turning their colliders on or off. A bomb
 * does so once, on touch, while a torch does so once at the start or in an endless timed loop.
 */
#include "mechanisms/hazards/fire_and_blasts.h"

#include "engine/physics/collider.h"

namespace ember {
namespace {

/// How long the blast shows before the bomb is gone.
constexpr float kBlastSeconds = 1;

}  // namespace

void Bomb::Describe(Schema<Bomb>& schema) {
    schema.Link("bombParticle", &Bomb::bombParticle)
        .Link("img", &Bomb::img)
        .Link("collider2D", &Bomb::collider2D);
}

void Bomb::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Magnet") || isExploy) return;
    isExploy = true;
    bombParticle->SetActive(true);
    img->SetActive(false);
    collider2D->SetEnabled(false);
    // The node stays active for the second in which the blast shows, with its picture and collider
    // already off.
    Delay(kBlastSeconds, [this] { node->SetActive(false); });
}

void Torch::Describe(Schema<Torch>& schema) {
    schema.Field("isAuto", &Torch::isAuto)
        .Field("time", &Torch::time)
        .Field("status", &Torch::status)
        .Link("fireParticle", &Torch::fireParticle)
        .Link("collider2D", &Torch::collider2D);
}

void Torch::OnCreate() {
    if (isAuto) Start(Flicker());
    else SetBurning(true);
}

Routine Torch::Flicker() {
    // The wait comes first, so until it ends the flame stays as the level set it. With the
    // defaults it is lit at 2 seconds, put out at 4 and lit again at 6.
    for (;; status = !status) {
        co_await GameSeconds(time);
        SetBurning(status);
    }
}

void Torch::SetBurning(bool burning) {
    fireParticle->SetActive(burning);
    collider2D->SetEnabled(burning);
}

}  // namespace ember
