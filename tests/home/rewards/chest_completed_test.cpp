/*
 * Plays the chest room through all nine chests, with three keys at hand and two refills of three
 * from ads. Ownership is arranged beforehand so that the prizes can be told: two weapons are still
 * to be won and no coin skin is, which makes the fourth chest pay a weapon and the seventh pay
 * hearts. The steps build on one another, as keys and opened chests carry over.
 */
#include "home/rewards/chest_completed.h"

#include "home/home_test.h"

namespace ember {
namespace {

using namespace GameConfig;
using playtest::FindTappable;

class ChestRoom : public HomeTest {
protected:
    /// What a chest may pay.
    static std::string Pay() { return fmt::format("{} gold {} hearts {} magnet", Gold, Heart, MagnetTime); }
};

TEST_F(ChestRoom, PaysItsLadderKeyByKeyAndOffersKeysUntilEveryChestIsOpen) {
    AvailableKeys = 3;
    for (const int weapon : skinWeaponDefaults) {
        // Weapons 3 and 8 are the ones left to win, hence the either-or check after the fourth
        // chest.
        if (weapon != 3 && weapon != 8) UnlockWeapon(weapon);
    }
    for (const int skin : skinCoinDefaults) UnlockSkin(skin);
    Visit("Home");
    ASSERT_TRUE(IsShown("openChestPopup"));
    EXPECT_FALSE(IsShown("prizes/weapon/none"));
    EXPECT_TRUE(IsShown("prizes/skin/none"));
    Play("tap chest1 \n tap chest2 \n wait 1.5");
    EXPECT_FALSE(FindTappable("close")) << "the room stays up for three openings";

    Play("tap chest3 \n wait 1.5");
    EXPECT_EQ(AvailableKeys, 0);
    EXPECT_TRUE(FindTappable("close"));
    EXPECT_TRUE(FindTappable("ChestCompleted.GetKeyChest"));
    EXPECT_FALSE(IsShown("hint"));

    const std::string paid = Pay();
    Play("tap chest1 \n wait 1.5");
    EXPECT_EQ(Pay(), paid) << "an open chest opens no more";
    EXPECT_EQ(AvailableKeys, 0);

    Play("tap ChestCompleted.GetKeyChest \n wait 8");
    EXPECT_EQ(AvailableKeys, 3);
    Play("tap close \n wait 1");
    EXPECT_TRUE(IsShown("openChestPopup")) << "three keys bring the room back";
    EXPECT_TRUE(Named<ChestItem>("chest1")->isOpened);

    Play("tap chest4 \n wait 1.5");
    EXPECT_TRUE(SelectedWeapon == 3 || SelectedWeapon == 8) << SelectedWeapon;
    EXPECT_TRUE(IsUnlockedWeapon(SelectedWeapon));

    Play("tap chest5 \n tap chest6 \n wait 1.5 \n tap ChestCompleted.GetKeyChest \n wait 8");
    const float hearts = Heart;
    const float gold = Gold;
    Play("tap chest7 \n wait 1.5");
    // Small whole numbers are exact in a float, so comparing with == is sound here.
    EXPECT_TRUE(Heart == hearts + 1 || Heart == hearts + 2) << "no coin skin is left: " << Pay();
    EXPECT_EQ(Gold, gold);

    Play("tap chest8 \n tap chest9 \n wait 1.5");
    EXPECT_EQ(AvailableKeys, 0);
    EXPECT_FALSE(FindTappable("ChestCompleted.GetKeyChest"));
}

}  // namespace
}  // namespace ember
