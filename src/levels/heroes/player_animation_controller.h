#pragma once

#include "engine/script.h"

namespace ember {

/// Plays a hero's animations by their bare names: it adds the weapon's folder and the magnet variant.
class PlayerAnimationController final : public Component {
public:
    float jumpDownAnimDuration = 0;
    float offAirAnimDuration = 0;
    bool isBoy = true;
    bool isRescue = false;
    /// Raised at the skeleton's event "attack".
    Signal<> evetAttack;

    static void Describe(Schema<PlayerAnimationController>& schema);

    void SetAnimation(std::string name, bool loop, float time, bool forMagnetActive,
                      std::function<void()> _callBack = {});
    void SetAnimationWithLoop(std::string name, bool loop, float time);
    void SetAnimationAttackLoop(std::string name, bool loop, float time, bool forMagnetActive,
                                std::function<void()> _callBack = {});
    void SetSkinPlayer();
    float GetTimeDurationAnimation(const std::string& name) const;
    std::string LoadNameAnim(const std::string& name) const;
};

}  // namespace ember
