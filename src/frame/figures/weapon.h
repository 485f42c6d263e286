#pragma once

#include <string>
#include <string_view>

namespace ember {

/// What a weapon changes about a hero: his animations, his sounds and his reach. `swing` is always one of
/// `CharacterState::Attack`, which the plain blades play as it is.
class Weapon {
public:
    /// An id that is no weapon's counts as a plain blade.
    explicit Weapon(int id);
    /// The one that the player has selected just now.
    static Weapon Selected();

    /// A hero's animation under its full name: "Basic/idle", "S10/idle" or "S11/idle".
    std::string InFolder(std::string_view animation) const;

    // Bare names of animations.

    bool HasOwnAttack() const;
    /// Any name that is not a swing comes back as it is.
    std::string Attack(std::string_view swing) const;
    /// The same in the arena and against the run's enemies, where the laser has another attack.
    std::string CloseAttack(std::string_view swing) const;
    std::string Run(int skin) const;
    /// One of the "attack_bonus_…" animations of the slide through a gold row.
    std::string Slide(std::string_view animation) const;

    // Names of sounds.

    /// In the levels, the run, the home showcases and the special pack: "KunaiWP", "Choc".
    std::string_view AttackSound(std::string_view swing) const;
    /// In the shop, on the new-item page, in the clash and the arena: "KunaiAttack", "KnifeAttack1".
    std::string_view DuelSound(std::string_view swing) const;
    std::string_view SlideSound() const;

    /// Its attack shows the thrown knife.
    bool IsThrownKnife() const;
    /// The width of the trigger in which a hero attacks, and how far from the foe his dash ends.
    float Reach() const;
    float DashGap() const;

    struct Traits;

private:
    const Traits* traits;
};

}  // namespace ember
