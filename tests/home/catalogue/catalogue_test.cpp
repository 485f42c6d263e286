/*
 * Checks the rules for skins and weapons directly on Catalogue, without playing through a scene.
 * The functions share the stored values of GameConfig, such as what is worn, the gold and the
 * number of draws, so the order of calls within a test matters. A trial remembers what was worn
 * when it starts, and EndTrials puts it back.
 */
#include "home/catalogue/catalogue.h"

#include "frame/profile/game_config.h"
#include "platform/preferences.h"
#include "support/game_test.h"

namespace ember {
namespace {

using namespace GameConfig;
using CatalogueTest = GameTest;

TEST_F(CatalogueTest, AGroupIsTheListThatHoldsTheSkin) {
    EXPECT_EQ(Catalogue::GroupOf(14), SkinShopType::Premium);
    EXPECT_EQ(Catalogue::GroupOf(20), SkinShopType::Rescue);
    EXPECT_EQ(Catalogue::GroupOf(22), SkinShopType::Coin);
    // A stored 2 does not make the skin owned: it stays first among the locked ones.
    Preferences::SetInt("Skin6", 2);
    EXPECT_EQ(Catalogue::LockedCoinSkins().front(), 6);
}

TEST_F(CatalogueTest, ATrialPutsBackWhatWasOwnedAndWornBeforeIt) {
    // Granting also puts the skin on, which is why the trial remembers 7.
    Catalogue::GrantSkin(7);
    Catalogue::StartSkinTrial(5);
    EXPECT_EQ(SelectedSkin, 5);
    EXPECT_EQ(LastSelectedSkin, 7);
    Catalogue::EndTrials();
    EXPECT_EQ(SelectedSkin, 7);
    EXPECT_EQ(LastSelectedSkin, kNoTrial);
    EXPECT_EQ(LastSelectedWeapon, kNoTrial);
}

TEST_F(CatalogueTest, ASecondTrialRemembersOnlyTheFirstSkin) {
    Catalogue::GrantSkin(7);
    Catalogue::StartPairTrial(5, 8);
    // Were the weapon remembered anew here, EndTrials would bring back 8 from the first pair
    // instead of 0.
    Catalogue::StartPairTrial(9, 10);
    Catalogue::GrantSkin(3, false);
    Catalogue::EndTrials();
    EXPECT_EQ(SelectedSkin, 0);
    EXPECT_EQ(SelectedWeapon, 0);
}

TEST_F(CatalogueTest, AWeaponFoundInALevelKeepsWhatATrialRemembered) {
    Catalogue::GrantWeapon(4);
    Catalogue::StartWeaponTrial(8);
    // The found weapon is worn at once, but 4 stays remembered; otherwise the weapon on trial, 8,
    // would take its place.
    Catalogue::PickUpWeapon(9);
    EXPECT_EQ(LastSelectedWeapon, 4);
    EXPECT_EQ(SelectedWeapon, 9);
    EXPECT_EQ(NewSwordID, 9);
    EXPECT_TRUE(IsCollectedWeapon(9));
    Catalogue::PickUpWeapon(2);
    EXPECT_EQ(LastSelectedWeapon, 4);
}

TEST_F(CatalogueTest, ARescueSkinBelongsToTheLevelOfItsFirstRow) {
    EXPECT_EQ(Catalogue::RescueLevelOf(1), 5);
    EXPECT_EQ(Catalogue::RescueLevelOf(12), 14);
    EXPECT_EQ(Catalogue::RescueLevelOf(21), 84);
    EXPECT_EQ(Catalogue::RescueLevelOf(6), std::nullopt);
    // With two rows left, skin 5 has no level any more. The rows belong to skins 1 and 12, so
    // owning both leaves nothing to rescue, however high the level.
    skinRescueLv = {5, 14};
    EXPECT_EQ(Catalogue::RescueLevelOf(5), std::nullopt);
    UnlockSkin(1);
    UnlockSkin(12);
    EXPECT_FALSE(Catalogue::HasRescueSkinWithin(100));
}

TEST_F(CatalogueTest, TheDotsCountEachRescueRowAtItsOwnLevel) {
    EXPECT_FALSE(Catalogue::HasRescueSkinWithin(4));
    EXPECT_TRUE(Catalogue::HasRescueSkinWithin(5));
    Catalogue::GrantSkin(1);
    // The next row stands at level 14, one above the limit asked for.
    EXPECT_FALSE(Catalogue::HasRescueSkinWithin(13));
}

TEST_F(CatalogueTest, CoinDrawsStopWhenThePriceListIsUsedUp) {
    Gold = 1'000'000;
    std::vector<int> drawn;
    while (const std::optional<int> skin = Catalogue::PayCoinDraw()) drawn.push_back(*skin);
    EXPECT_EQ(drawn.size(), 7);
    EXPECT_EQ(Gold, 1'000'000 - 350'000);
    EXPECT_EQ(Catalogue::NextDrawPrice(), std::nullopt);
    for (const int skin : drawn) EXPECT_EQ(Catalogue::GroupOf(skin), SkinShopType::Coin);
}

TEST_F(CatalogueTest, ADrawThatCannotBePaidTakesNothing) {
    Gold = 19'999;
    EXPECT_EQ(Catalogue::PayCoinDraw(), std::nullopt);
    for (const int skin : skinCoinDefaults) UnlockSkin(skin);
    Gold = 50'000;
    // There is gold enough now but no locked coin skin, so nothing is taken. Neither refusal
    // counts as a draw.
    EXPECT_EQ(Catalogue::PayCoinDraw(), std::nullopt);
    EXPECT_EQ(Gold, 50'000);
    EXPECT_EQ(RandomCount, 0);
}

TEST_F(CatalogueTest, AWeaponShowsItsOwnAttackInItsFolder) {
    EXPECT_EQ(Catalogue::AttackOf(3), "Basic/s3_attack");
    EXPECT_EQ(Catalogue::AttackOf(8), "Basic/s8_attack_ui");
    // Leaves open which of the swings is shown.
    EXPECT_THAT(Catalogue::AttackOf(10), testing::StartsWith("S10/attack"));
    EXPECT_EQ(Catalogue::InFolderOf(11, "idle"), "S11/idle");
}

}  // namespace
}  // namespace ember
