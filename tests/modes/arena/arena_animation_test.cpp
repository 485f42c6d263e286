/*
 * Checks which skeleton animation a hero plays for the selected weapon, and which skin a boss
 * wears for the selected look. Both tests walk a table, set the GameConfig value first and then
 * read the skeleton.
 */
#include "frame/figures/animation_names.h"
#include "frame/profile/game_config.h"
#include "modes/arena/arena_test.h"
#include "support/folders.h"

namespace ember {
namespace {

/// With the small levels, whose fourteenth has a boss in the heroes' tower.
class ArenaAnimation : public ArenaTest {
protected:
    ArenaAnimation() : ArenaTest({.extraAssets = InSources("tests/modes/arena/assets")}) {}
};

TEST_F(ArenaAnimation, AHeroSwingsTheWeaponsOwnAttackFromItsFolder) {
    // Weapon 8 answers attack2 with its own s8_attack, while weapon 0 keeps the name it was asked
    // for and only gains the folder.
    const struct {
        int weapon;
        const char* asked;
        const char* played;
    } cases[] = {
        {8, "attack2", "Basic/s8_attack"},
        {10, "attack", "S10/attack"},
        {0, "attack3", "Basic/attack3"},
    };
    Open(2);
    const auto driverOfHero = Level()->playerRedControl->animationControl;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.played);
        GameConfig::SelectedWeapon = test.weapon;
        // Going back to idle keeps the attack of one case from being taken for that of the next.
        driverOfHero->SetAnimation(CharacterState::Idle, true, 1);
        driverOfHero->SetAnimation(test.asked, true, 1);
        EXPECT_EQ(driverOfHero->playerSkeleton->Playing(), test.played);
    }
}

TEST_F(ArenaAnimation, ABossWearsTheLookOfTheLevel) {
    const struct {
        int look;
        const char* skin;
    } cases[] = {{0, "default"}, {2, "boss2"}, {4, "boss4"}};
    for (const auto& test : cases) {
        GameConfig::ArenaBossSkinSelectedID = test.look;
        // The level is opened anew for each look, since the boss gets its skin when the level is
        // built.
        Open(13);
        const auto boss = Named<RoomOfTowerController>("room1_1")->listBoss.front();
        EXPECT_EQ(boss->animationControl->playerSkeleton->Skins(), std::vector<std::string>{test.skin});
    }
}

}  // namespace
}  // namespace ember
