#pragma once

#include <array>

// The animations of the rigs, by their bare names. A hero's name goes through `Weapon::InFolder`.

namespace ember::CharacterState {

// Heroes.
inline constexpr std::array Attack{"attack", "attack2", "attack3"};
inline constexpr auto Idle = "idle";
inline constexpr auto Idle2 = "idle2";
inline constexpr auto Run = "run";
inline constexpr auto Run2 = "run2";
inline constexpr auto Run3 = "run3";
inline constexpr auto RunS8 = "s8_run";
inline constexpr std::array Runs{Run, Run2, Run3};
inline constexpr auto JumpUp = "jump_up";
inline constexpr auto JumpDown = "jump_down";
inline constexpr auto AirOn = "air_on";
inline constexpr auto AirOff = "air_off";
inline constexpr auto die = "die";
inline constexpr auto Push = "push";
/// Pressing the cage's button.
inline constexpr auto Bamnut = "press";
inline constexpr auto Wins = "win_1";
inline constexpr auto Wins2 = "win_2";
inline constexpr std::array Doors{"door_1"};
inline constexpr std::array Dances{"dance_1", "dance_2", "dance_3", "dance_4", "dance_5", "dance_6"};
inline constexpr auto IdleSword = "idle_sword";
inline constexpr auto Jump = "jump";
inline constexpr auto RunSword = "run_sword";
inline constexpr auto Lose = "lose";
inline constexpr std::array WinSword{"win_sword_1", "win_sword_2"};
inline constexpr auto animFake = "anim_fake";

// Enemies of the extra modes.
inline constexpr std::array EnemyIdle{"idle", "idle1"};
inline constexpr std::array EnemyAttack{"attack1", "attack2", "attack3"};
inline constexpr std::array EnemyRun{"run", "run1"};
inline constexpr auto EnemyDie = "die";
inline constexpr auto EnemyWinSword = "win_sword";

// Bosses.
inline constexpr std::array BossAttack{"attack1", "attack2"};
inline constexpr auto BossIdle = "idle";
inline constexpr auto BossRun = "run";
inline constexpr auto BossDie = "die";

}  // namespace ember::CharacterState

/// The red and the blue enemy of the classic levels.
namespace ember::EnemyState {

inline constexpr std::array Scary{"scary", "scary2"};
inline constexpr std::array Run{"run", "run2", "run3"};

}  // namespace ember::EnemyState
