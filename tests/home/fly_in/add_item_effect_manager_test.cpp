/*
 * Flies rewards across the home screen in scripted time, then checks what reached the profile and
 * how many landing sounds were played. The fixture visits Home once in its constructor, so the
 * manager is there before a test asks for it. Rewards flown over the UI are credited, even if the
 * scene or the game ends first, while items thrown in the world only make their sounds.
 */
#include "home/fly_in/add_item_effect_manager.h"

#include "engine/audio/audio.h"
#include "home/home_test.h"

namespace ember {
namespace {

using namespace GameConfig;
using playtest::ShowsText;

class FlyIn : public HomeTest {
protected:
    FlyIn() { Visit("Home"); }

    static Ref<AddItemEffectManager> Manager() { return AddItemEffectManager::Instance(); }
    static long Landings(std::string_view sound) { return std::ranges::count(Audio::Played(), sound); }
};

struct Reward {
    int icons;
    int value;
    long landings;
};

class Shares : public FlyIn, public testing::WithParamInterface<Reward> {};

// The shares must sum to the value even when it does not divide evenly, as with 1234 over 10
// icons. A value of 3 sends only 3 of the 10 icons, and 50 with no icons is credited without a
// landing. The callback runs in every case, even when nothing flies.
TEST_P(Shares, AddUpToTheWholeValue) {
    const Reward& reward = GetParam();
    bool isOver = false;
    Manager()->ShowItemsUI(ItemType::Coin, reward.icons, reward.value, [&] { isOver = true; });
    Play("wait 1");
    EXPECT_TRUE(ShowsText(fmt::format("+{}", reward.value)));
    Play("wait 2.5");
    EXPECT_TRUE(isOver);
    EXPECT_EQ(Gold, std::max(reward.value, 0));
    EXPECT_EQ(Landings("Diamon"), reward.landings);
}

INSTANTIATE_TEST_SUITE_P(FlyIn, Shares,
                         testing::Values(Reward{10, 1234, 10}, Reward{10, 3, 3}, Reward{10, 0, 0},
                                         Reward{0, 50, 0}, Reward{10, -5, 0}));

TEST_F(FlyIn, AMagnetFliesAsOneIconWithItsSeconds) {
    Manager()->ShowItemsUI(ItemType::Magnet, 1, 90);
    Play("wait 0.5 \n expect text \"+90s\" \n wait 2");
    EXPECT_EQ(MagnetTime, 90);
    EXPECT_TRUE(ShowsText("01:30"));
    EXPECT_EQ(Landings("HeartCollect"), 1);
}

TEST_F(FlyIn, ThePanelStaysUpUntilTheLastBadgeHasGone) {
    std::vector<std::string> over;
    Manager()->ShowItemsUI(ItemType::Heart, 2, 2, [&] { over.emplace_back("hearts"); });
    Play("wait 0.5");
    Manager()->ShowItemsUI(ItemType::Coin, 10, 100, [&] { over.emplace_back("coins"); });
    Play("wait 0.5");
    EXPECT_TRUE(over.empty());
    Play("wait 1");
    // The hearts started half a second before the coins. Two seconds in, only their callback has
    // run, and the panel must stay up for the coins.
    EXPECT_THAT(over, testing::ElementsAre("hearts"));
    EXPECT_TRUE(IsShown("rewardItemPanel"));
    Play("wait 1.2");
    EXPECT_THAT(over, testing::ElementsAre("hearts", "coins"));
    EXPECT_FALSE(IsShown("rewardItemPanel"));
    EXPECT_EQ(Heart, 1 + 2);
}

TEST_F(FlyIn, ItemsThrownInTheWorldCreditNothing) {
    Manager()->ShowItemsSprite(ItemType::Coin, {0, 1}, {3, 4}, 3);
    Play("wait 2");
    EXPECT_EQ(Landings("Diamon"), 3);
    EXPECT_EQ(Gold, 0);
}

TEST_F(FlyIn, WhatIsStillOnItsWayIsCreditedWhenTheSceneEndsOrTheGameCloses) {
    Manager()->ShowItemsUI(ItemType::Coin, 10, 1000);
    Play("wait 0.1");
    SceneMgr::Instance()->LoadSceneWithName("Blank");
    Play("until scene Blank \n wait 1");
    EXPECT_EQ(Gold, 1000);
    Visit("Home");
    Manager()->ShowItemsUI(ItemType::Heart, 2, 2);
    Manager()->ShowItemsUI(ItemType::Coin, 10, 500);
    Play("wait 0.9 \n quit");
    // The 500 adds to the 1000 credited by the scene change, and the two hearts add to the one a
    // profile starts with.
    EXPECT_EQ(Gold, 1500);
    EXPECT_EQ(Heart, 3);
}

}  // namespace
}  // namespace ember
