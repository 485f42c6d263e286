/*
 * Checks what the buttons of the result popup pay and how often they ask for a new level, after
 * wins and defeats and with ads watched or closed. Gold starts at 0, so its final value is the
 * payout itself. The counter has to exist before the button is tapped, or the rebuild would go
 * unnoticed.
 */
#include "frame/events.h"
#include "modes/clash/clash_test.h"

namespace ember {
namespace {

using namespace GameConfig;

/// Counts the rebuilds that the result popup asks for.
class RebuildCounter final : public Component {
public:
    static void Describe(Schema<RebuildCounter>& /*schema*/) {}

    int count = 0;

private:
    void OnCreate() override {
        // Both events feed one count, so a press that raised the two of them would show as 2.
        RegisterListener(this, EventID::ClashModeNextLevel, [this] { ++count; });
        RegisterListener(this, EventID::ClashModeReplayLevel, [this] { ++count; });
    }
};

Ref<RebuildCounter> CountRebuilds() { return World::Create("rebuilds")->Add<RebuildCounter>(); }

/// A result button, after a victory or a defeat, and whether it costs an ad.
struct Payout {
    std::string button;
    bool isWon;
    bool isAd;
};

class ClashPayout : public ClashTest, public testing::WithParamInterface<Payout> {
protected:
    /// Ends the first level won or lost, and returns the coins that the level earned. A defeat earns enough
    /// for the doubled offer.
    int EndTheLevel(bool isWon) {
        Enter();
        if (isWon) Play("tap coins \n wait 1");
        Play("tap fight");
        const Ref<ClashModeGameManager> result = ClashModeGameManager::Instance();
        EXPECT_TRUE(driver.WaitUntil([&] { return result->isWin || result->isLose; }));
        // Set between the decision and the opening of the popup, so that the popup opens on this
        // amount.
        if (result->isLose) result->coinEarnOfLevel = 2400;
        EXPECT_TRUE(driver.WaitUntil([] { return Named("result")->IsActiveInScene(); }));
        return result->coinEarnOfLevel;
    }
};

TEST_P(ClashPayout, ARepeatedlyTappedButtonPaysWhatItShowsOnce) {
    const Payout& payout = GetParam();
    const int earned = EndTheLevel(payout.isWon);
    ASSERT_GT(earned, 0);
    const int offer = Named<ClashModeResultPanel>("result")->coinAdsRewardValue;
    // Without an ad the button pays the earned coins. After a win the ad pays the popup's own
    // offer, and after a defeat it doubles: 2400 becomes 4800.
    const int shown = !payout.isAd ? earned : payout.isWon ? offer : 2 * earned;
    const Ref<RebuildCounter> rebuilds = CountRebuilds();
    Play("wait 3");
    // Up to eight taps, 0.3 s apart; those that no longer reach the button are swallowed by
    // Hammer, so just the payout and the rebuild count reveal a second effect.
    Hammer(payout.button);
    Play("wait 8");
    EXPECT_EQ(Gold, shown);
    EXPECT_EQ(rebuilds->count, 1);
    EXPECT_FALSE(Named("result")->IsActiveInScene());
    EXPECT_EQ(Battle()->listWaveSpawn.size(), 1U);
    EXPECT_EQ(ClashModeCurrentLevel, payout.isWon ? 2 : 1);
    Play("expect button fight");
}

// The button's name becomes the test's suffix, so it must be unique among these cases and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Clash, ClashPayout,
                         testing::Values(Payout{"noThanks", true, false}, Payout{"claim", true, true},
                                         Payout{"double", false, true}),
                         [](const auto& info) { return info.param.button; });

TEST_F(ClashTest, AReplayAfterAnEarlyDefeatPaysTheFewCoinsOnce) {
    // A wave of 6 against strength 5 at wave 2: a defeat with two waves' coins, under 2000.
    ClashModeCurrentLevel = 3;
    ClashModeEnemyStrength = 4;
    ClashModeMaxWaveOfLevel = 4;
    Enter();
    FightToTheEnd();
    const int earned = ClashModeGameManager::Instance()->coinEarnOfLevel;
    // Two waves at the most that the battle tests allow, 800 coins each, come to 1600.
    ASSERT_LT(earned, 2000);
    const Ref<RebuildCounter> rebuilds = CountRebuilds();
    Hammer("replay");
    Play("wait 6");
    EXPECT_EQ(Gold, earned);
    EXPECT_EQ(rebuilds->count, 1);
    EXPECT_EQ(ClashModeCurrentLevel, 3);
}

TEST_F(ClashTest, AnAdThatIsNotWatchedLeavesThePopupAsItWas) {
    Play("ads close");
    Enter();
    Play("tap coins \n wait 1");
    FightToTheEnd();
    // An ad that was closed neither pays nor dismisses: both buttons are still there, and the same
    // popup pays once an ad is watched to its end.
    Play("tap claim \n wait 3 \n expect button claim \n expect button noThanks");
    EXPECT_EQ(Gold, 0);
    Play("ads watch \n tap claim \n wait 8");
    EXPECT_EQ(Gold, Named<ClashModeResultPanel>("result")->coinAdsRewardValue);
}

TEST_F(ClashTest, TheWeaponOfferIsGrantedWithItsCoins) {
    ClashModeCurrentLevel = 2;
    ClashModeCharacterStrength = 100000;
    Enter();
    FightToTheEnd();
    // Kept before the claim, so the checks after the rebuild compare with the weapon that was
    // offered. Claiming both unlocks and selects it.
    const int weapon = Named<ClashModeResultPanel>("result")->weaponID;
    ASSERT_GE(weapon, 1);
    EXPECT_TRUE(Named("weapon")->IsActiveInScene());
    Play("tap claim \n wait 8");
    EXPECT_TRUE(IsUnlockedWeapon(weapon));
    EXPECT_EQ(SelectedWeapon, weapon);
}

}  // namespace
}  // namespace ember
