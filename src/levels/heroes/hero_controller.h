#pragma once

#include "frame/singleton.h"

namespace ember {

class PlayerAnimationController;

/// What the two heroes share: movement, contacts, death, revive, doors and the victory pose. `FireController`
/// and `IceController` hold only their differences.
template <class Self>
class HeroController : public SceneSingleton<Self> {
public:
    // Read and written by the orchestrator, the attack, the doors and the box.
    bool isDead = false;
    bool hasKey = false;
    bool isDoor = false;
    bool isWin = false;
    bool isAboveBox = false;
    bool m_Grounded = false;
    bool m_FacingRight = true;
    bool startPlayer = false;
    Ref<Node> arrow;
    Ref<Node> Magnet;
    Ref<PlayerAnimationController> playerAnimationControl;

    void StartPlayer();
    void SetWithChangePlayer();
    void SwapChangeOrder();
    void CheckMagnet();
    void SetMagnet(bool active);
    void StartAttack();
    void KillDoneNomal();
    void StopMove();
    void ContinueMove();
    void Flip();
    void JumpWithSpring(float jumpForce);
    void SetSortingOrder(bool toLower);

    void CharacterDead();
    void ExploreBoom();
    void ReviveDelayWithAds();
    void OpenDoorrr();
    void SetWinAnimation(int index, int danceAnimIndex);
    void SetDoorAnimation(std::string name);
    /// After a rescue kill: walk the last step to the cage button at `nutpos` and press it.
    void KillDoneRescue(Vec2 nutpos);
};

/// The red hero, tagged "Player".
class FireController final : public HeroController<FireController> {
public:
    void DeadFire() { CharacterDead(); }
    void KillDoneRescure(Vec2 nutpos) { KillDoneRescue(nutpos); }
};

/// The blue hero, tagged "PlayerIce".
class IceController final : public HeroController<IceController> {
public:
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
