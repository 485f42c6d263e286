/*
 * Entering a liquid changes the drawing order of boxes and remains, and leaving it changes that of
 * boxes back. Independently, a node can size its collider and emitter to its own area at creation.
 */
#include "mechanisms/props/pools.h"

#include "engine/graphics/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/shapes.h"
#include "levels/combat/kill_effects.h"

namespace ember {
namespace {

void SortBox(Node& box, std::string_view layer, int order) {
    for (const Ref<Renderer>& renderer : box.GetAllBelow<Renderer>()) renderer->SetSorting(layer, order);
}

}  // namespace

void WaterTrigger::OnTriggerEnter(Collider& other) {
    if (other.node->layer == Layer::Named("EffDeath")) {
        if (const Ref<EffDeath> remains = other.node->GetAbove<EffDeath>()) remains->SetLayerInWater();
    }
    if (other.HasTag("box")) SortBox(*other.node, "Door", -4);
}

void WaterTrigger::OnTriggerExit(Collider& other) {
    // The box gets this fixed order on leaving, whatever it had before it sank.
    if (other.HasTag("box")) SortBox(*other.node, "Ground", 100);
}

void FitToArea::OnCreate() {
    const Rect area = node->Area();
    if (const Ref<BoxCollider> box = node->Get<BoxCollider>()) {
        box->SetSize(area.Size());
        // The area's centre need not be the node's origin, so size alone would misplace the box.
        box->SetOffset(area.Center());
    }
    if (const Ref<ParticleEmitter> emitter = node->Get<ParticleEmitter>()) emitter->area = area.Size();
}

}  // namespace ember
