/*
 * Plays the shop's cards from the deal to the owned skin. ListSkins sets the remote list before
 * the home scene loads, since the hand is dealt there; OpenShop then goes home and opens the page.
 * Each card's skin, opened mark and count of ads are stored values, read with Get and written with
 * Set, so tests can prepare a card before the page opens and check it after a restart.
 */
#include "home/cards/personal_shop_mgr.h"

#include <sstream>

#include "engine/graphics/label.h"
#include "engine/input/hit_map.h"
#include "frame/profile/game_config.h"
#include "home/cards/card_keys.h"
#include "home/cards/personal_item.h"
#include "playtest/script.h"
#include "services/api.h"
#include "support/game_test.h"

namespace ember {
namespace {

using namespace CardKeys;

class PersonalShopTest : public GameTest {
protected:
    /// The remote list of the shop's skins, and the ads that each costs.
    void ListSkins(const std::string& skins, const std::string& ads) {
        // The two lists run in parallel: the skin at one index costs the number of ads at the same
        // index.
        driver.SetRemote("new_shop_remote_v2",
                         fmt::format(R"({{"skinIndex": {}, "skinPercent": {}}})", skins, ads));
    }

    void Play(const std::string& script) { playtest::ScriptRunner(driver, player, printed).Run(script); }
    void OpenShop() { Play("scene Home \n tap cardsTile \n wait 1"); }

    // Reads the stored hand and not the cards on screen, so it works before the shop is opened.
    static std::vector<int> Hand() {
        std::vector<int> hand;
        for (int card = 0; card < kCards; ++card) hand.push_back(Get(kSkin, card));
        return hand;
    }
    static Ref<PersonalItem> Card(int card) { return PersonalShopMgr::Instance()->personalItems.at(card); }
    static Ref<Node> Part(int card, std::string_view path) { return Card(card)->node->Find(path); }
    static bool Shows(int card, std::string_view path) { return Part(card, path)->IsActive(); }
    /// Taps that button of that card, and waits a moment.
    void Tap(int card, std::string_view button) {
        // Finds a point where a touch would really land on the button. If there is none, the
        // ASSERT leaves Tap but not the test, and the card's number in the message tells which tap
        // it was.
        const std::optional<Vec2> point = HitMap().PointToReach(*Part(card, button));
        ASSERT_TRUE(point) << "card " << card << " has no " << button << " in reach";
        player.TapAt(*point);
        driver.Wait(0.5);
    }
    /// Opens the card, watches its one ad and takes its skin.
    void Claim(int card) {
        // Fits only a shut card whose price is one ad; the 6 s let the ad run to its end before
        // the skin is taken.
        Tap(card, "window/cover");
        Tap(card, "adsButton");
        driver.Wait(6);
        Tap(card, "getButton");
    }

    playtest::Player player{driver};
    std::ostringstream printed;
};

TEST_F(PersonalShopTest, AFreshProfileDealsFourLockedSkinsOfTheListAndKeepsThem) {
    // Owned before the deal, so this skin must not turn up in the hand.
    GameConfig::UnlockSkin(6);
    Play("scene Home");
    std::vector<int> listed = API::Instance()->skinShopRemote.skinIndex;
    std::erase(listed, 6);
    const std::vector<int> dealt = Hand();
    for (const int skin : dealt) {
        SCOPED_TRACE(skin);
        const auto entry = std::ranges::find(listed, skin);
        ASSERT_NE(entry, listed.end());
        // Striking out each skin found makes a skin that was dealt twice fail the next search.
        listed.erase(entry);
    }
    EXPECT_TRUE(Named("cardsTile")->IsActive());
    Play("quit \n scene Home");
    EXPECT_EQ(Hand(), dealt);
}

TEST_F(PersonalShopTest, CardsThatNameNoSkinAreDealtAnew) {
    // Exactly four skins are listed, so the whole hand must come from 6 to 9. Card 1 already holds
    // one of them, while cards 0 and 2 hold numbers that name no skin.
    ListSkins("[6, 7, 8, 9]", "[3, 3, 3, 3]");
    for (const auto& [card, skin] : {std::pair{0, -1}, {1, 7}, {2, 999}})
        Preferences::SetInt(fmt::format("{}{}", kSkin, card), skin);
    OpenShop();
    EXPECT_THAT(Hand(), testing::Each(testing::AllOf(testing::Ge(6), testing::Le(9))));
}

TEST_F(PersonalShopTest, ACardGoesFromItsCoverToItsSkin) {
    ListSkins("[6, 7, 8, 9]", "[3, 3, 3, 3]");
    OpenShop();
    EXPECT_TRUE(Shows(0, "hand"));
    const int skin = Get(kSkin, 0);
    Play("tap cover \n wait 1");
    EXPECT_EQ(Get(kOpened, 0), 1);
    EXPECT_FALSE(Shows(0, "hand"));
    EXPECT_TRUE(HasTutCard);
    for (int watched = 1; watched <= 3; ++watched) {
        Play("tap adsButton \n wait 6");
        EXPECT_EQ(Get(kValue, 0), watched);
        EXPECT_EQ(Part(0, "progress/label")->Get<Label>()->PlainText(), fmt::format("{}/3", watched));
    }
    // Three of three fills the bar to its full width of 179.
    EXPECT_EQ(Part(0, "progress/fill")->Size().x, 179);
    EXPECT_FALSE(Shows(0, "adsButton"));
    // The dot on the home tile shows that a paid skin waits to be taken, and goes once it is.
    EXPECT_TRUE(Named("cardsTile/dot")->IsActive());
    // Counts the ads watched for this card; taking the skin sets it back to 0.
    EXPECT_EQ(API::rewardCount, 3);
    Play("tap getButton \n wait 0.5");
    EXPECT_TRUE(GameConfig::IsUnlockedSkin(skin));
    // Taking a skin also puts it on.
    EXPECT_EQ(GameConfig::SelectedSkin, skin);
    EXPECT_EQ(API::rewardCount, 0);
    EXPECT_EQ(Part(0, "getButton/label")->Get<Label>()->PlainText(), "UNLOCKED");
    EXPECT_FALSE(Named("cardsTile/dot")->IsActive());
}

TEST_F(PersonalShopTest, TheButtonUnderAShutCardOpensItAndGoes) {
    OpenShop();
    ASSERT_TRUE(Shows(1, "openButton"));
    Tap(1, "openButton");
    EXPECT_EQ(Get(kOpened, 1), 1);
    EXPECT_FALSE(Shows(1, "openButton"));
    EXPECT_TRUE(Shows(1, "adsButton"));
    // The neighbouring card must stay shut.
    EXPECT_TRUE(Shows(0, "openButton"));
    // The opened mark is stored, so the button stays away after a new launch.
    Play("quit \n scene Home \n tap cardsTile \n wait 1");
    EXPECT_FALSE(Shows(1, "openButton"));
}

TEST_F(PersonalShopTest, AnAdNotWatchedCountsNothing) {
    OpenShop();
    Play("tap cover \n wait 1");
    // Waits as long as for a watched ad, so a wrongly counted one would show in the value.
    for (const std::string ads : {"close", "fail", "none"}) Play("ads " + ads + "\n tap adsButton \n wait 6");
    EXPECT_EQ(Get(kValue, 0), 0);
}

TEST_F(PersonalShopTest, TheBarFillsByWholeSharesOfItsWidth) {
    struct Case {
        int watched;
        int target;
        float width;
    };
    // A share is 45 for a quarter, 60 for a third and 11 for a fifteenth. Four shares of 45 would
    // make 180 and stop at 179, while fifteen of 11 make 165.
    for (const Case& each :
         std::vector<Case>{{1, 4, 45}, {4, 4, 179}, {2, 3, 120}, {14, 15, 154}, {15, 15, 165}}) {
        SCOPED_TRACE(fmt::format("{} of {}", each.watched, each.target));
        ListSkins("[6, 7, 8, 9]", fmt::format("[{0}, {0}, {0}, {0}]", each.target));
        // The card must be stored before OpenShop, so that the page comes up with these values.
        Set(kSkin, 0, 6);
        Set(kOpened, 0, 1);
        Set(kValue, 0, each.watched);
        OpenShop();
        EXPECT_EQ(Part(0, "progress/fill")->Size().x, each.width);
        // The button goes by the count of ads, not by the width of the bar: it shows at 165 as
        // well.
        EXPECT_EQ(Shows(0, "getButton"), each.watched == each.target);
        // Ends the session, so that the next case's list is not met by a shop that is already
        // open.
        driver.Restart();
    }
}

TEST_F(PersonalShopTest, OnceAllFourSkinsAreOwnedANewHandIsDealt) {
    // Eight skins at one ad each: four for the first hand and just enough for a second.
    ListSkins("[6, 7, 8, 9, 10, 11, 19, 22]", "[1, 1, 1, 1, 1, 1, 1, 1]");
    OpenShop();
    const std::vector<int> first = Hand();
    for (int card = 0; card < kCards; ++card) Claim(card);
    // Gives the new hand time to take the place of the old one.
    Play("wait 1");
    const std::vector<int> second = Hand();
    for (const int skin : second) {
        EXPECT_FALSE(GameConfig::IsUnlockedSkin(skin));
        EXPECT_EQ(std::ranges::count(first, skin), 0);
    }
    for (int card = 0; card < kCards; ++card) {
        EXPECT_EQ(Get(kOpened, card), 0);
        // facedUp means that the cover is showing, so the new cards are shut and offer only their
        // open button.
        EXPECT_TRUE(Card(card)->facedUp);
        EXPECT_TRUE(Shows(card, "openButton"));
        EXPECT_FALSE(Shows(card, "adsButton") || Shows(card, "getButton"));
    }
}

TEST_F(PersonalShopTest, WithNoSkinLeftToDealTheHandStaysUnlocked) {
    ListSkins("[6, 7, 8, 9]", "[1, 1, 1, 1]");
    OpenShop();
    const std::vector<int> dealt = Hand();
    // One of them is won elsewhere.
    GameConfig::UnlockSkin(dealt[3]);
    for (int card = 0; card < 3; ++card) Claim(card);
    // This skin is owned already, so the card needs turning but no ad and no taking.
    Tap(3, "window/cover");
    // All four listed skins are owned, so nothing is left to replace the hand with.
    EXPECT_EQ(Hand(), dealt);
    for (int card = 0; card < kCards; ++card)
        EXPECT_EQ(Part(card, "getButton/label")->Get<Label>()->PlainText(), "UNLOCKED");
    Play("back \n wait 1");
    EXPECT_FALSE(Named("cardsTile")->IsActive());
}

TEST_F(PersonalShopTest, WithoutAHandToDealTheShopIsNotOffered) {
    ListSkins("[6, 7, 8, 9]", "[1, 1, 1, 1]");
    // Leaves three skins for four cards. No smaller hand is dealt: the stored skin stays 0 and the
    // tile is hidden.
    GameConfig::UnlockSkin(9);
    Play("scene Home");
    EXPECT_EQ(Get(kSkin, 0), 0);
    EXPECT_FALSE(Named("cardsTile")->IsActive());
}

TEST_F(PersonalShopTest, ACoverLeftHalfOpenIsOpenWhenThePageComesBack) {
    OpenShop();
    // Goes back straight after the tap, while the cover is still turning.
    Play("tap cover \n back \n wait 1 \n tap cardsTile \n wait 1");
    EXPECT_FALSE(Card(0)->facedUp);
    EXPECT_TRUE(Shows(0, "adsButton"));
    // The opening was also stored, so it outlasts the session.
    Play("quit \n scene Home \n tap cardsTile \n wait 1");
    EXPECT_TRUE(Shows(0, "adsButton"));
}

TEST_F(PersonalShopTest, ThePetStepWaitsForBothPets) {
    Play("scene Home");
    const Ref<Node> tutorial = Build("tutorial: {PetTutorial: {}, children: {step: {}}}");
    // Gives the component frames in which to notice a change before the step is checked.
    driver.Step(2);
    EXPECT_TRUE(tutorial->Find("step")->IsActive());
    // One pet alone must not end the step.
    GameConfig::HasPetF = true;
    driver.Step(2);
    EXPECT_TRUE(tutorial->Find("step")->IsActive());
    GameConfig::HasPetI = true;
    driver.Step(2);
    EXPECT_FALSE(tutorial->Find("step")->IsActive());
    EXPECT_TRUE(tutorialPet);
}

}  // namespace
}  // namespace ember
