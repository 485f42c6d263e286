/*
 * Answers which animation, sound and reach go with a weapon. The constructor picks a row of
 * constant traits by id, or the plain blade for an id without a row, and the methods read that
 * row. An empty trait means a fallback: to the swing asked for, to the blade's sounds, or to a run
 * chosen by skin. Animation names come out bare, and `InFolder` puts the weapon's folder in front.
 */
#include "frame/figures/weapon.h"

#include <algorithm>

#include "frame/figures/animation_names.h"
#include "frame/profile/game_config.h"

namespace ember {

/// Where a weapon differs from a plain blade; what is empty follows from the swing or the skin.
struct Weapon::Traits {
    int id = 0;
    std::string_view folder = "Basic/";
    std::string_view attack;
    // Takes the value of `attack` unless a row sets it, so it must stay declared after it. Weapon
    // 3 gets "s3_attack" for both, weapon 8 "s8_attack_ui" and "s8_attack".
    std::string_view closeAttack = attack;
    std::string_view run;
    std::string_view slidePrefix;
    std::string_view attackSound;
    std::string_view duelSound;
    std::string_view slideSound = "PlayerLuot";
    bool isLongRange = false;
};

namespace {

constexpr int kThrownKnife = 3;
// Stands in for every id without a row, so its `id` of 0 says nothing about the weapon asked for.
constexpr Weapon::Traits kBlade;
constexpr Weapon::Traits kSpecialWeapons[] = {
    {.id = kThrownKnife, .attack = "s3_attack", .attackSound = "KunaiWP", .duelSound = "KunaiAttack"},
    {.id = 6, .attack = "s6_attack", .attackSound = "BoomerangWP", .duelSound = "BoomerangAttack"},
    {.id = 7,
     .attack = "s7_attack",
     .run = CharacterState::Run,
     .attackSound = "CaptainShieldWP",
     .duelSound = "CaptainShieldAttack"},
    {.id = 8,
     .attack = "s8_attack_ui",
     .closeAttack = "s8_attack",
     .run = CharacterState::RunS8,
     .slidePrefix = "s8_",
     .attackSound = "LaserWP",
     .duelSound = "LaserAttack",
     .slideSound = "SurfingLaserWP",
     .isLongRange = true},
    {.id = 9,
     .attack = "s9_attack",
     .run = CharacterState::Run,
     .slidePrefix = "s9_",
     .attackSound = "GunWP",
     .duelSound = "GunAttack",
     .slideSound = "SurfingGunWP",
     .isLongRange = true},
    {.id = 10,
     .folder = "S10/",
     .run = CharacterState::Run,
     .attackSound = "BaseballBatWP",
     .duelSound = "BaseballBatAttack",
     .slideSound = "SurfingBaseballBatWP"},
    {.id = 11,
     .folder = "S11/",
     .run = CharacterState::Run,
     .attackSound = "ElectricSwordWP",
     .duelSound = "ElectricSwordAttack",
     .slideSound = "SurfingElectricSwordWP"},
};

// In step with `CharacterState::Attack`.
using SwingSounds = std::array<std::string_view, CharacterState::Attack.size()>;
// One sound per swing, in order. A missing one would still compile and leave an empty name at the
// end.
constexpr SwingSounds kBladeAttackSounds{"Choc", "Bo", "Cut"};
constexpr SwingSounds kBladeDuelSounds{"KnifeAttack1", "KnifeAttack2", "KnifeAttack3"};

/// Past the end for a name that is no swing.
size_t IndexOfSwing(std::string_view name) {
    return std::ranges::find(CharacterState::Attack, name) - CharacterState::Attack.begin();
}

std::string AttackOr(std::string_view own, std::string_view name) {
    // Only swings are replaced: for weapon 3 "attack2" becomes "s3_attack", while "idle" stays
    // "idle". Weapons 10 and 11 have no attack of their own, so they keep the swing's name and
    // differ by folder.
    return std::string(!own.empty() && IndexOfSwing(name) < CharacterState::Attack.size() ? own : name);
}

std::string_view SoundOr(std::string_view own, const SwingSounds& ofBlade, std::string_view swing) {
    // For a blade "attack2" has index 1 and gives the second sound. A name that is no swing has
    // index 3, which is cut to 2 and gives the last.
    return own.empty() ? ofBlade[std::min(IndexOfSwing(swing), ofBlade.size() - 1)] : own;
}

}  // namespace

Weapon::Weapon(int id) {
    const auto* const special = std::ranges::find(kSpecialWeapons, id, &Traits::id);
    // `traits` points at constants that live as long as the program, so it is never null and
    // copies of a weapon can share it.
    traits = special == std::end(kSpecialWeapons) ? &kBlade : special;
}

// Reads the setting at the time of the call; a `Weapon` kept across a new selection still has the
// old traits.
Weapon Weapon::Selected() { return Weapon(GameConfig::SelectedWeapon); }

std::string Weapon::InFolder(std::string_view animation) const {
    return std::string(traits->folder).append(animation);
}

bool Weapon::HasOwnAttack() const { return !traits->attack.empty(); }

std::string Weapon::Attack(std::string_view swing) const { return AttackOr(traits->attack, swing); }

std::string Weapon::CloseAttack(std::string_view swing) const { return AttackOr(traits->closeAttack, swing); }

std::string Weapon::Run(int skin) const {
    // The weapon's run outranks the skin's: skin 13 gives "run3" with a blade but "run" with
    // weapon 9.
    if (!traits->run.empty()) return std::string(traits->run);
    if (skin == 13 || skin == 18 || skin == 23) return CharacterState::Run3;
    if (skin == 8 || skin == 9 || skin == 10 || skin == 14) return CharacterState::Run2;
    return CharacterState::Run;
}

std::string Weapon::Slide(std::string_view animation) const {
    // The prefix is empty for most rows, which leaves the name as it is; weapon 8 turns "jump"
    // into "s8_jump".
    return std::string(traits->slidePrefix).append(animation);
}

std::string_view Weapon::AttackSound(std::string_view swing) const {
    return SoundOr(traits->attackSound, kBladeAttackSounds, swing);
}

std::string_view Weapon::DuelSound(std::string_view swing) const {
    return SoundOr(traits->duelSound, kBladeDuelSounds, swing);
}

std::string_view Weapon::SlideSound() const { return traits->slideSound; }

bool Weapon::IsThrownKnife() const { return traits->id == kThrownKnife; }

float Weapon::Reach() const { return traits->isLongRange ? 5 : 3; }

float Weapon::DashGap() const { return traits->isLongRange ? 1.18f : 0.65f; }

}  // namespace ember
