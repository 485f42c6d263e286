#pragma once

#include "frame/singleton.h"
#include "levels/heroes/hero.h"

namespace ember {

/// A hero of a classic level: the component that carries the shared `Hero`. `FireController` and
/// `IceController` hold only their differences.
template <class Self>
class HeroController : public SceneSingleton<Self>, public Hero {
public:
    static void Describe(Schema<HeroController>& schema) { schema.template Include<Hero>(); }

    void OnCollisionEnter(const Collision& hit) override { CollisionBegan(hit); }
    void OnCollisionStay(const Collision& hit) override { CollisionLasts(hit); }
    void OnCollisionExit(const Collision& hit) override { CollisionEnded(hit); }
    void OnTriggerEnter(Collider& other) override { TriggerEntered(other); }
    void OnTriggerStay(Collider& other) override { TriggerLasts(other); }
    void OnTriggerExit(Collider& other) override { TriggerLeft(other); }

protected:
    HeroController() : Hero(*this, Self::kKind) {}

private:
    void OnCreate() override {
        if (this->CheckInstance()) Create();
    }
    void OnStart() override { FirstFrame(); }
    void OnFrame() override { ReadInput(); }
    void OnPhysicsStep() override { PhysicsStep(); }
};

/// The red hero, tagged "Player".
class FireController final : public HeroController<FireController> {
public:
    static const HeroKind kKind;

    void DeadFire() { CharacterDead(); }
    void KillDoneRescure(Vec2 nutpos) { KillDoneRescue(nutpos); }
    /// The laugh of the victory. No step calls it.
    void PlaySFX();
};

/// The blue hero, tagged "PlayerIce".
class IceController final : public HeroController<IceController> {
public:
    static const HeroKind kKind;

    void DeadIce() { CharacterDead(); }
    void KillDoneResCure(Vec2 nutpos) { KillDoneRescue(nutpos); }
};

/// Runs `action` on the fire hero when `isRed`, else on the ice hero.
template <class Action>
decltype(auto) WithHero(bool isRed, Action&& action) {
    if (isRed) return action(*FireController::Instance());
    return action(*IceController::Instance());
}

}  // namespace ember
