/*
 * Opens the chest earned by a completed word and checks what it pays, what an ad adds and when the
 * popup closes. OpenChest sets the number of words done, loads a scene, activates the popup and
 * taps it open; the tests then tap on through scripts and read the saved values. The parameterised
 * test covers prizes that are amounts, the others weapons, skins and interrupted runs.
 */
#include "home/word/word_completed_controller.h"

#include "home/word/word_test.h"

namespace ember {
namespace {

using namespace GameConfig;

class WordChestTest : public WordTest {
protected:
    /// Shows that chest for the word just completed, the first one by default, and opens it. The home
    /// screen's own is `wordCompletedPopup`.
    void OpenChest(const std::string& popup = "wordCompletedPopup", int wordsDone = 1) {
        // The number of words done picks the prize inside a chest: `amounts` pays hearts after
        // word 1 and magnet time after word 2.
        CurrentIDWordIngame = wordsDone;
        Play(popup == "wordCompletedPopup" ? "scene Home" : "scene WordChests");
        Named(popup)->SetActive(true);
        Play("wait 0.5 \n tap WordCompletedController.OpenButtonClick \n wait 1.2");
    }

    static int WeaponsOwned() {
        int owned = 0;
        for (const int weapon : skinWeaponDefaults) owned += IsUnlockedWeapon(weapon);
        return owned;
    }
};

struct TopUp {
    std::string popup;
    int wordsDone;
    // Stands for the saved value itself, not a snapshot of it: the same field reads differently
    // before and after the chest pays.
    Saved<float> counter;
    float reward;
    std::string offer;
};

void PrintTo(const TopUp& topUp, std::ostream* out) {
    *out << topUp.popup << " after word " << topUp.wordsDone;
}

class WordChestTopUp : public WordChestTest, public testing::WithParamInterface<TopUp> {};

TEST_P(WordChestTopUp, PaysTwiceTheRewardMoreForAnAd) {
    const TopUp& topUp = GetParam();
    const float before = topUp.counter;
    OpenChest(topUp.popup, topUp.wordsDone);
    EXPECT_EQ(topUp.counter, before + topUp.reward);
    Play(fmt::format("expect text \"{}\" \n tap WordCompletedController.GetWithAdsButtonClick \n wait 6",
                     topUp.offer));
    // The ad pays twice the reward on top of the first payment: 2000 coins and then 4000 make
    // 6000, three times the reward.
    EXPECT_EQ(topUp.counter, before + 3 * topUp.reward);
    Play("expect text Continues \n tap noThanksButton \n wait 1");
    EXPECT_FALSE(Named(topUp.popup)->IsActive());
}

INSTANTIATE_TEST_SUITE_P(Word, WordChestTopUp,
                         testing::Values(TopUp{"wordCompletedPopup", 1, Gold, 2000, "+4000"},
                                         TopUp{"amounts", 1, Heart, 2, "+4"},
                                         TopUp{"amounts", 2, MagnetTime, 90, "+180"}));

TEST_F(WordChestTest, AWeaponOffersASecondChestBeforeTheWayOut) {
    OpenChest("things");
    EXPECT_EQ(WeaponsOwned(), 2);
    EXPECT_NE(SelectedWeapon, 0);
    // For a weapon the first tap on this button does not close the popup. It hides the button and
    // offers another chest, and the button comes back later with the text "No, thanks".
    Play("expect text Continues \n tap noThanksButton \n wait 0.5");
    EXPECT_TRUE(Named("things")->IsActive());
    EXPECT_FALSE(Named("noThanksButton")->IsActive());
    Play("until text \"No, thanks\" \n tap WordCompletedController.OpenWithAdsButtonClick \n wait 6");
    EXPECT_EQ(WeaponsOwned(), 3);
    Play("expect text Continues \n tap noThanksButton \n wait 1");
    EXPECT_FALSE(Named("things")->IsActive());
}

TEST_F(WordChestTest, AWeaponWithEveryWeaponOwnedPaysCoins) {
    // With no weapon left to give, the chest falls back to 700 coins, and the ad offers twice
    // that.
    for (const int weapon : skinWeaponDefaults) UnlockWeapon(weapon);
    OpenChest("things");
    EXPECT_EQ(Gold, 700);
    Play("expect text +1400");
}

TEST_F(WordChestTest, ASkinIsWornAndOffersNoTopUp) {
    OpenChest("things", 2);
    EXPECT_TRUE(IsUnlockedSkin(9));
    EXPECT_EQ(SelectedSkin, 9);
    EXPECT_FALSE(Named("getWithAdsButton")->IsActive());
    Play("expect text Continues \n tap noThanksButton \n wait 1");
    EXPECT_FALSE(Named("things")->IsActive());
}

TEST_F(WordChestTest, AnAdNotWatchedChangesNothing) {
    OpenChest();
    // Each round taps the same button again, so it has to stay usable after an ad that was closed,
    // failed or was not there. The 2000 coins are the chest's own payment.
    for (const std::string ads : {"close", "fail", "none"}) {
        Play("ads " + ads + "\n tap WordCompletedController.GetWithAdsButtonClick \n wait 6");
        EXPECT_EQ(Gold, 2000);
    }
    Play("expect text \"No, thanks\" \n expect button WordCompletedController.GetWithAdsButtonClick");
}

TEST_F(WordChestTest, AnOpenedChestPaysEvenIfTheGameClosesFirst) {
    CurrentIDWordIngame = 1;
    Play("scene Home");
    Named("wordCompletedPopup")->SetActive(true);
    // The game quits 0.3 s after the tap, well before the 1.2 s that OpenChest allows for the
    // opening, so the prize must be saved early and not when the animation ends.
    Play("wait 0.5 \n tap WordCompletedController.OpenButtonClick \n wait 0.3 \n quit \n scene Home");
    EXPECT_EQ(Gold, 2000);
}

}  // namespace
}  // namespace ember
