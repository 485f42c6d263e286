#include "mechanisms/props/pools.h"

#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "levels/combat/kill_effects.h"

namespace ember {
namespace {

void SortBox(Node& box, std::string_view layer, int order) {
    for (const Ref<Renderer>& renderer : box.GetAllBelow<Renderer>()) renderer->SetSorting(layer, order);
}

}  // namespace

void WaterTrigger::OnTriggerEnter(Collider& other) {
    if (other.node->layer == Layer::Named("EffDeath")) {
        if (const Ref<EffDeath> piece = other.node->GetAbove<EffDeath>()) piece->SetLayerInWater();
    }
    if (other.HasTag("box")) SortBox(*other.node, "Door", -4);
}

void WaterTrigger::OnTriggerExit(Collider& other) {
    if (other.HasTag("box")) SortBox(*other.node, "Ground", 100);
}

}  // namespace ember
