/*
 * Retires a key once its own hero touches it while his controller already reports a key, so the
 * pickup must be recorded there first. Repeated touches end at isTaken.
 */
#include "mechanisms/doors/keys.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "frame/audio/audio_manager.h"
#include "levels/pickups/hero_touch.h"

namespace ember {
namespace {

template <class Hero>
constexpr std::string_view kTagOf = std::is_same_v<Hero, FireController> ? kFireHeroTag : kIceHeroTag;

}  // namespace

template <class Hero>
void HeroKey<Hero>::GoOnceTaken(const Collider& other) {
    if (isTaken || !MovingNode(other).HasTag(kTagOf<Hero>) || !Hero::Instance()->hasKey) return;
    isTaken = true;
    PlaySound("KeyTake");
    if (const Ref<Animator> look = node->Get<Animator>()) look->Play("taken");
    else node->SetActive(false);
}

// GoOnceTaken is defined only in this file, so both versions are instantiated here.
template class HeroKey<FireController>;
template class HeroKey<IceController>;

}  // namespace ember
