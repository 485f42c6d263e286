/*
 * Pins the animation names, sounds and reach that follow from a weapon's number. Each summary
 * joins them in one line, so a failure shows the whole weapon at once.
 */
#include "frame/figures/weapon.h"

#include "support/game_test.h"

namespace ember {
namespace {

std::string Summary(Weapon weapon) {
    return fmt::format("{} {} {} {} {} {} {} {}", weapon.InFolder(weapon.Attack("attack2")),
                       weapon.CloseAttack("attack2"), weapon.Run(18), weapon.Slide("loop"),
                       weapon.AttackSound("attack2"), weapon.DuelSound("attack2"), weapon.SlideSound(),
                       weapon.Reach());
}

TEST(WeaponTest, DiffersFromAPlainBladeOnlyWhereItHasWaysOfItsOwn) {
    // An id of -1 acts like weapon 0. Weapon 3 changes its swing and sounds alone, 8 also its run,
    // slide and reach and has a separate swing for Attack, and 10 keeps the plain swing but in a
    // folder of its own.
    const std::pair<int, std::string> cases[] = {
        {0, "Basic/attack2 attack2 run3 loop Bo KnifeAttack2 PlayerLuot 3"},
        {-1, "Basic/attack2 attack2 run3 loop Bo KnifeAttack2 PlayerLuot 3"},
        {3, "Basic/s3_attack s3_attack run3 loop KunaiWP KunaiAttack PlayerLuot 3"},
        {8, "Basic/s8_attack_ui s8_attack s8_run s8_loop LaserWP LaserAttack SurfingLaserWP 5"},
        {10, "S10/attack2 attack2 run loop BaseballBatWP BaseballBatAttack SurfingBaseballBatWP 3"},
    };
    for (const auto& [id, summary] : cases) EXPECT_EQ(Summary(Weapon(id)), summary);
}

TEST(WeaponTest, ANameThatIsNoSwingIsKeptAndSoundsLikeTheLastSwing) {
    EXPECT_EQ(Weapon(8).Attack("idle"), "idle");
    // The same weapon gives Bo for attack2, so the fallback differs from an ordinary swing.
    EXPECT_EQ(Weapon(0).AttackSound("idle"), "Cut");
}

}  // namespace
}  // namespace ember
