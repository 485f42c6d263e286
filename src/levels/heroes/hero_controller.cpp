/*
 * Holds the two tables in which the fire and ice heroes differ, read by the shared `Hero` code for
 * liquids, keys, riding, footing, effects and revival costs.
 */
#include "levels/heroes/hero_controller.h"

#include "frame/audio/audio_manager.h"

namespace ember {
namespace {

constexpr std::string_view kFireNotRidden[] = {"snow", "Finish", "Fire", "Hand"};
// Tags that give no footing in a lasting touch; a first touch does not consult this list.
constexpr std::string_view kFireIgnored[] = {"box", "watter", "black", "Gif"};
constexpr std::string_view kIceNotRidden[] = {"snow", "watter", "Finish", "Hand"};
constexpr std::string_view kIceIgnored[] = {"box", "Fire", "black", "Gif", "Hand"};

}  // namespace

const HeroKind FireController::kKind{
    .isRed = true,
    .deadlyLiquid = "watter",
    .ownLiquid = "Fire",
    .keyTag = "KeyFire",
    .notRidden = kFireNotRidden,
    .ignoredWhileTouching = kFireIgnored,
    .deathEffect = NameItemPool::DeadFireVFX,
    .reviveEffect = NameItemPool::StarReviveFireVFX,
};

// Ordinary contacts do not ground this hero: his footing comes from the ground test and from a
// box's corner under him.
const HeroKind IceController::kKind{
    .isRed = false,
    .deadlyLiquid = "Fire",
    .ownLiquid = "watter",
    .keyTag = "KeyIce",
    .jumpsInOwnLiquid = true,
    .isGroundedByContacts = false,
    .standsOnlyWhenStill = false,
    .notRidden = kIceNotRidden,
    .ignoredWhileTouching = kIceIgnored,
    .deathEffect = NameItemPool::DeadIceVFX,
    .reviveEffect = NameItemPool::StarReviveIceVFX,
    .paysForBombRevive = false,
    .shoutsAtExit = false,
};

void FireController::PlaySFX() { PlaySound("Laugh"); }

}  // namespace ember
