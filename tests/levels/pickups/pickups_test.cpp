/*
 * Puts heroes onto coins, hearts, magnets and chest keys and checks what each gives, how often,
 * and what stays behind. The tests share the stage's floor, heroes and managers; a pickup is added
 * by its template, a hero is set down on it, and time runs on. Results are read from the level's
 * coin count, the saved profile, the sounds played and the analytics sent. The last test covers
 * the smoke of a jump, which leans by the stick.
 */
#include "frame/profile/game_config.h"
#include "levels/flow/game_manager.h"
#include "levels/pickups/coin_item.h"
#include "levels/pickups/key_chest.h"
#include "levels/pickups/prop_stage.h"
#include "platform/online/analytics.h"
#include "platform/preferences.h"
#include "playtest/ad_viewer.h"

namespace ember {
namespace {

using testing::ElementsAre;

struct CoinTest : PropStage {
    Ref<Node> coin = Add("Coin", {3, 0.6f});
    int Coins() const { return GameManager::Instance()->coinCollectOfLevel; }
    /// A running magnet's field, carried by the fire hero.
    Ref<Node> MagnetField(float radius) {
        const Ref<Node> field =
            Build(fmt::format("field: {{tag: Magnet, Body: {{type: Kinematic}}, CircleCollider: {{radius: "
                              "{}, trigger: true}}}}",
                              radius));
        // Keeping the local pose centres the field on the hero's origin, and as his child it
        // follows him.
        field->SetParent(&Hero(true), Keep::LocalPose);
        return field;
    }
};

TEST_F(CoinTest, CountsOnceWhenAHeroTouchesIt) {
    Put(true, {3, 0});
    driver.Wait(0.2);
    // The second hero comes to the same spot after the first has taken the coin; the count must
    // stay at 100 and not reach 200.
    Put(false, {3, 0});
    driver.Wait(0.5);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(CountOf("Diamon"), 1);
}

TEST_F(CoinTest, FliesToAMagnetAndCountsOnceOnArrival) {
    // The coin is about 3.1 units from the hero at x 0, within the radius of 4 but out of reach of
    // his body.
    MagnetField(4);
    Put(true, {0, 0});
    driver.Step(2);
    EXPECT_TRUE(coin->Get<CoinItem>()->isMove);
    Put(true, {2.5f, 0});
    driver.Wait(0.2);
    // A second, wider field must neither set the coin flying again nor count it twice.
    MagnetField(6);
    driver.Wait(1);
    EXPECT_FALSE(coin->Get<CoinItem>()->isMove);
    EXPECT_EQ(Coins(), 100);
    EXPECT_THAT(coin->Position(), IsNear(Hero(true).Position() + Vec2{0, 0.2f}, 0.1f));
}

/// With the service hub, whose rewarded ads the player watches, or closes at once.
struct RewardPickupTest : PropStage {
    // Ten steps pass before the body of a test, and so before its first ad is asked for.
    RewardPickupTest() { driver.Step(10); }
    /// How the rewarded offers ended, as "Completed LiveInGame".
    static std::vector<std::string> AdAnswers() {
        std::vector<std::string> answers;
        for (const auto& [name, params] : Analytics::Sent()) {
            // Events without parameters are passed over here, which also keeps the read of the
            // first parameter below valid.
            if (name != "RewardVideoAd" || params.empty()) continue;
            // The first parameter's name is the answer and its value the placement, so Completed
            // with LiveInGame gives "Completed LiveInGame".
            const auto& [answer, placement] = *params.begin();
            // An impression says that an ad was shown, not how it ended.
            if (answer != "Impression") answers.push_back(answer + " " + placement.Text());
        }
        // Quotation marks are taken out of each answer in place, so the tests can compare plain
        // words.
        std::ranges::for_each(answers, [](std::string& answer) { std::erase(answer, '"'); });
        return answers;
    }
    void Touch(const Ref<Node>& pickup) {
        // A hero's origin is at his feet and the pickups hang 0.6 above the floor, so this stands
        // him on the floor right at the pickup.
        Put(true, pickup->Position() - Vec2{0, 0.6f});
        driver.Wait(6);
        // Leaving for the far end breaks the contact, so that a later Touch counts as a new one.
        Put(true, {-20, 0});
        driver.Step(2);
    }
};

TEST_F(RewardPickupTest, TheFreeHeartIsTakenOnceForGood) {
    const Ref<Node> heart = Add("Heart", {0, 0.6f});
    Touch(heart);
    EXPECT_FALSE(heart->IsActive());
    EXPECT_EQ(Preferences::GetInt("GetFreeHeart"), 1);

    // Nobody touches this second heart. It goes because of the saved preference, which the heart
    // for an ad does not heed.
    const Ref<Node> again = Add("Heart", {0, 0.6f});
    const Ref<Node> paid = Add("AdHeart", {2, 0.6f});
    driver.Step();
    EXPECT_FALSE(again->IsActive());
    EXPECT_TRUE(paid->IsActive());
}

TEST_F(RewardPickupTest, APaidHeartStaysWhenItsAdIsCancelled) {
    const Ref<Node> heart = Add("AdHeart", {0, 0.6f});
    // The same heart is offered twice: closing the ad leaves it in place, and watching the ad on
    // the next touch takes it.
    driver.SetAds(playtest::Ads::Close);
    Touch(heart);
    EXPECT_TRUE(heart->IsActive());
    driver.SetAds(playtest::Ads::Watch);
    Touch(heart);
    EXPECT_FALSE(heart->IsActive());
    EXPECT_THAT(AdAnswers(), ElementsAre("Cancel LiveInGame", "Completed LiveInGame"));
}

TEST_F(RewardPickupTest, AMagnetAddsTheRemotesSecondsUnlessItsAdIsCancelled) {
    const Ref<Node> free = Add("Magnet", {0, 0.6f});
    Touch(free);
    EXPECT_FLOAT_EQ(GameConfig::MagnetTime, 90);
    EXPECT_EQ(Preferences::GetInt("GetFreeMagnet"), 1);

    const Ref<Node> paid = Add("AdMagnet", {2, 0.6f});
    driver.SetAds(playtest::Ads::Close);
    Touch(paid);
    EXPECT_TRUE(paid->IsActive());
    // Still the 90 seconds of the free magnet, as the cancelled ad added nothing.
    EXPECT_FLOAT_EQ(GameConfig::MagnetTime, 90);
    // The sound goes with the touch and not with the reward, so the cancelled magnet is heard as
    // well.
    EXPECT_EQ(CountOf("MagnetCollect"), 2);
    EXPECT_THAT(AdAnswers(), ElementsAre("Cancel MagnetGame"));
}

struct ChestKeyTest : PropStage {};

TEST_F(ChestKeyTest, IsOfferedWhileThePlayerHoldsAtMostTwo) {
    // The level's number becomes part of the saved name, here "KeyChest7".
    GameConfig::CurrentLevel = 7;
    GameConfig::AvailableKeys = 3;
    const Ref<Node> none = Add("ChestKey", {0, 0.6f});
    driver.Step();
    EXPECT_FALSE(none->IsActive());

    // Two is the highest count at which a key is offered; taking it makes three.
    GameConfig::AvailableKeys = 2;
    const Ref<Node> key = Add("ChestKey", {2, 0.6f});
    driver.Step();
    // Stops the test here if there is no key, since all that follows depends on taking it.
    ASSERT_TRUE(key->IsActive());
    Put(false, {2, 0});
    driver.Wait(0.3);
    EXPECT_FALSE(key->IsActive());
    EXPECT_EQ(GameConfig::AvailableKeys, 3);
    EXPECT_EQ(Preferences::GetInt("KeyChest7"), 1);

    // With no keys held the count no longer stands in the way, so it is the saved mark of level 7
    // that hides this one.
    GameConfig::AvailableKeys = 0;
    const Ref<Node> taken = Add("ChestKey", {4, 0.6f});
    driver.Step();
    EXPECT_FALSE(taken->IsActive());
}

struct JumpSmokeTest : PropStage {};

TEST_F(JumpSmokeTest, LeansAwayFromTheStick) {
    const Ref<Node> smoke = Build("smoke: {active: false, SmokeJump1: {}, children: {jump_1: {}}}");
    // The lean is not in proportion to the stick: a full push gives 20 degrees the other way, half
    // a push none at all.
    for (const auto& [stick, lean] : {std::pair{1.0f, -20.0f}, {-1.0f, 20.0f}, {0.5f, 0.0f}}) {
        Hold(stick);
        driver.Step();
        // The angle is read with no step in between, so it must be set on activation. Switching
        // the smoke off afterwards makes the next round activate it anew.
        smoke->SetActive(true);
        EXPECT_FLOAT_EQ(smoke->Find("jump_1")->LocalRotation(), lean) << stick;
        smoke->SetActive(false);
    }
}

}  // namespace
}  // namespace ember
