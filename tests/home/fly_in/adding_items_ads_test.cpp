/*
 * Runs the older fly-in panel in its own scene and checks that coins, hearts, the pig's gold and
 * magnet time reach the profile, also when the game quits during a flight.
 */
#include "home/fly_in/adding_items_ads.h"

#include "home/home_test.h"

namespace ember {
namespace {

using namespace GameConfig;

class OlderFlyIn : public HomeTest {
protected:
    OlderFlyIn() {
        // The scene has to be loaded before the panel's instance is fetched.
        Play("scene FlyInPanel");
        panel = AddingItemsAds::Instance();
    }

    Ref<AddingItemsAds> panel;
};

TEST_F(OlderFlyIn, EachFlightCreditsWhatItsLabelShows) {
    panel->ShowFlying(FLyingItemType::Coin, 1005);
    panel->ShowFlying(FLyingItemType::Heart, 2);
    panel->ShowFlyingPig(100);
    panel->ShowFlying(FLyingItemType::Magnet, 30);
    EXPECT_TRUE(playtest::ShowsText("+30s"));
    Play("wait 3.5");
    EXPECT_EQ(Gold, 1005);
    EXPECT_EQ(Heart, 1 + 2);
    EXPECT_EQ(GoldPig, 100);
    EXPECT_EQ(MagnetTime, 30);
    EXPECT_FALSE(IsShown("flyInPanel"));
    // The bar outlasts the panel, so it gets a further second to go.
    Play("wait 1");
    EXPECT_FALSE(IsShown("bar"));
}

TEST_F(OlderFlyIn, CoinsOnTheirWayAreCreditedWhenTheSceneEnds) {
    panel->ShowFlying(FLyingItemType::Coin, 1000);
    Play("wait 0.7 \n quit");
    EXPECT_EQ(Gold, 1000);
}

}  // namespace
}  // namespace ember
