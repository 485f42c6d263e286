/*
 * Checks which skins a figure wears after the hero and enemy helpers have dressed it. Each call
 * replaces the earlier set, so the tests compare the complete list of skin names on one skeleton.
 */
#include "frame/figures/mix_skin.h"

#include "engine/skeleton/skeleton.h"
#include "support/frame_test.h"

namespace ember {
namespace {

using testing::ElementsAre;

struct MixSkinTest : FrameTest {
    Ref<Skeleton> figure = Build("figure: {Skeleton: {rig: dummy}}")->Get<Skeleton>();
};

TEST_F(MixSkinTest, AHeroWearsHisFormAndHisWeapon) {
    MixSkinManager::SetSkinSkeleton(figure, 7, false, 3);
    EXPECT_THAT(figure->Skins(), ElementsAre("Char/G7", "Sword/S3"));
    // The flag picks the B form instead of G, and a weapon of -1 leaves the figure without a
    // weapon skin.
    MixSkinManager::SetSkinSkeletonUI(figure, 7, true, -1);
    EXPECT_THAT(figure->Skins(), ElementsAre("Char/B7"));
    EXPECT_THROW(MixSkinManager::SetSkinSkeleton(figure, "Char/B8"), Fault);
}

TEST_F(MixSkinTest, OnlyFireIsTheRedEnemy) {
    // The name is matched with its case: "fire" gives the ordinary G0 look, and only "Fire" below
    // gives B0.
    MixSkinEnemy::SetSkinSkeleton(figure, "fire");
    EXPECT_THAT(figure->Skins(), ElementsAre("Enemies/G0", "Sword/S0"));
    MixSkinEnemy::SetSkillSkeleton(figure, 5, "Fire");
    EXPECT_THAT(figure->Skins(), ElementsAre("Enemies/B0", "Weapon/S0"));
}

TEST_F(MixSkinTest, AFigureWithoutARigIsLeftAloneUntilItGetsOne) {
    figure = World::Create("bare")->Add<Skeleton>();
    // Neither a null figure nor one without a rig is an error here, unlike the unknown skin name
    // above.
    MixSkinManager::SetSkinSkeleton(nullptr, 7, true, 0);
    MixSkinManager::SetSkinSkeleton(figure, 7, true, 0);
    EXPECT_THAT(figure->Skins(), testing::IsEmpty());
    MixSkinManager::SetSkeletonData(figure, "dummy", "Enemies/B0");
    EXPECT_THAT(figure->Skins(), ElementsAre("Enemies/B0"));
}

}  // namespace
}  // namespace ember
