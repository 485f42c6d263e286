/*
 * Tests AdsManager, which loads ad units from a config file and shows them over the local ad
 * network. The hub serves here as owner of the callbacks and is kept from starting ads of its own.
 * StartStack writes the config and then starts the manager with the record, so a test changes the
 * record before that call. Listeners on the network note what was loaded, shown and failed, in
 * order, and the tests compare those lists with the answers.
 */
#include <fstream>

#include "engine/audio/audio.h"
#include "frame/events.h"
#include "services/api.h"
#include "services/framework_ads/ads_manager.h"
#include "support/game_test.h"

namespace ember {
namespace {

using namespace testing;
using namespace AFramework::Ads;
using playtest::Ads;

// Units of one kind are separated by semicolons: the first is the default and the rest are spares.
// The placement list goes in pairs, and Orphan has no unit of its own, so it falls back to r-main.
constexpr auto kUnits = R"(
Android:
  LoadMultipleAds: false
  BannerlId: b-main
  InterstitialId: i-main
  RewardedVideoId: r-main;r-spare
  RewardAdPlacementConfig: Revive;r-revive;Orphan
)";

/// A folder of assets that the test writes, looked in before the game's own.
struct OwnAssets {
    TempFolder assets;
};

/// The framework's stack over the local ad network, beside a hub whose own ads never start.
class FrameworkAdsTest : protected OwnAssets, public GameTest {
protected:
    static constexpr double kLongerThanAnyAd = 9;

    FrameworkAdsTest() : GameTest({.extraAssets = assets.Path()}) {
        BuildHub();
        record.IsUseInterstitial = record.IsUseReward = true;
        record.InterstitialInterval = 0;
    }

    void BuildHub() {
        // Set before the hub is built, so that its own ads do not mix with the loads noted below.
        OnlineServices::Get().status = ServiceStatus::Disabled;
        hub = Build("{hub: {use: API}, toast: {use: Toast}}")->Get<API>();
        hub->bannerConfig.useBanner = true;
        for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded}) {
            AdEvents& events = AdNetwork::Events(kind);
            // These listeners belong to the hub and go with it, so they are added again whenever a
            // hub is built, also after a restart.
            events.loaded.Add({hub.Get(), [this](const AdReport& ad) { loads.push_back(ad.unit); }});
            events.loadFailed.Add({hub.Get(), [this](const AdReport&) { failures.push_back(Time::Now()); }});
            events.displayed.Add({hub.Get(), [this](const AdReport& ad) { shown.push_back(ad.unit); }});
        }
    }
    /// Restarts the game, since it reads them only at its launch.
    void UseSettings(const std::string& json) {
        std::ofstream(driver.DataFolder() / "settings.json") << json;
        driver.Restart();
        BuildHub();
    }

    void StartStack(const std::string& config = kUnits) {
        // Init reads the config, so the file has to be there first.
        assets.Write("config/AdsConfig.yaml", config);
        manager = AdsManager::I();
        manager->Init(record);
    }

    Callback<bool> Note() {
        return {hub.Get(), [this](bool answer) { answers.push_back(answer); }};
    }
    std::vector<bool> ShowReward(const std::string& placement) {
        answers.clear();
        manager->ShowRewardVideo(Note(), "home", 0, placement, true);
        driver.Wait(kLongerThanAnyAd);
        return answers;
    }
    /// Until the ad that is on the screen has been closed.
    void SeeAdClosed() {
        // The ad must be seen to appear first. Without this step the wait below would be over at
        // once, before the ad had come up.
        ASSERT_TRUE(driver.WaitUntil([] { return static_cast<bool>(AdNetwork::FullScreenAd()); }, 2));
        ASSERT_TRUE(driver.WaitUntil([] { return !AdNetwork::FullScreenAd(); }, 2));
    }
    static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& [name, params] : Analytics::Sent()) names.push_back(name);
        return names;
    }

    Ref<API> hub;
    ApiInfor record;
    Ref<AdsManager> manager;
    std::vector<std::string> loads;
    std::vector<double> failures;
    std::vector<std::string> shown;
    std::vector<bool> answers;
};

TEST_F(FrameworkAdsTest, LoadsTheDefaultUnitsFirstThenThoseOfPlacementsThenTheSpares) {
    StartStack();
    EXPECT_TRUE(World::FindNamed("[@AFramework.MainThreadDispatcher]"));
    driver.Wait(3);
    EXPECT_THAT(loads, ElementsAre("r-main", "i-main", "b-main", "r-revive", "r-spare"));

    // Revive has its own unit, while Orphan must show the default one.
    const std::pair<const char*, const char*> placements[] = {{"Revive", "r-revive"}, {"Orphan", "r-main"}};
    for (const auto& [placement, unit] : placements) {
        EXPECT_THAT(ShowReward(placement), ElementsAre(true)) << placement;
        EXPECT_EQ(shown.back(), unit);
        EXPECT_EQ(loads.back(), unit) << "a unit that has been shown loads again";
    }
    EXPECT_THAT(EventNames(), IsSupersetOf({"Reward_Impression", "Reward_Completed", "RewardVideoAd"}));
    EXPECT_EQ(Audio::Volume(), 1);
}

TEST_F(FrameworkAdsTest, FailedLoadsAreRetriedAfterThreeFiveSevenAndThenNineSeconds) {
    driver.SetAds(Ads::None);
    StartStack();
    driver.Wait(35);
    std::vector<long> pauses;
    // The list mixes failures of all kinds of ad, so two loads failing at the same moment would
    // show up as a pause of 0. The five pauses add up to 33 seconds, and the next retry would fall
    // outside the 35.
    for (size_t i = 1; i < failures.size(); ++i) pauses.push_back(std::lround(failures[i] - failures[i - 1]));
    EXPECT_THAT(pauses, ElementsAre(3, 5, 7, 9, 9));
}

TEST_F(FrameworkAdsTest, AnAdThatNeverAppearsCountsAsFailedAfterSevenSeconds) {
    StartStack();
    // Gives the units time to load before the trouble starts, so that showing them is what hangs,
    // not loading.
    driver.Wait(3);
    AdNetwork::SetTrouble(AdNetwork::Trouble::NeverAnswers);
    const std::function<void()> requests[] = {
        [&] { manager->ShowRewardVideo(Note(), "home", 0, "", true); },
        [&] { manager->ShowInterstitial(Note(), "level end", ""); },
    };
    for (const auto& request : requests) {
        answers.clear();
        request();
        // Just short of the limit the request is still open and already counts as a showing ad.
        // The next second takes it to 7.9, past the limit, and that sets the manager free again.
        driver.Wait(6.9);
        EXPECT_THAT(answers, IsEmpty());
        EXPECT_TRUE(manager->IsFullscreenAdShowing());
        driver.Wait(1);
        EXPECT_THAT(answers, ElementsAre(false));
        EXPECT_FALSE(manager->IsFullscreenAdShowing());
    }
}

TEST_F(FrameworkAdsTest, ARewardThatArrivesWithinASecondOfTheCloseStillCounts) {
    StartStack();
    driver.Wait(3);
    driver.SetAds(Ads::Close);
    for (const auto& [delay, counts] : {std::pair(0.5, true), std::pair(1.2, false)}) {
        answers.clear();
        manager->ShowRewardVideo(Note(), "home", 0, "", true);
        SeeAdClosed();
        driver.Wait(delay);
        // The answer is held back after the close. At 0.5 seconds there is none and the reward
        // turns it into true; at 1.2 seconds false has been given, and the late reward must not
        // add a second answer.
        EXPECT_EQ(answers.size(), counts ? 0u : 1u) << delay;
        // The report names the unit that was shown last, as a real one would.
        AdNetwork::Events(AdKind::Rewarded).rewarded.Raise({shown.back()});
        driver.Wait(1.5);
        EXPECT_THAT(answers, ElementsAre(counts)) << delay;
        driver.Wait(2);
    }
}

TEST_F(FrameworkAdsTest, ALoneUnitLoadsAgainAfterEachShow) {
    StartStack("Android: {RewardedVideoId: r-only}");
    driver.Wait(2);
    // With a single unit there is no spare to step in, so the second and third show succeed only
    // if the unit has loaded again.
    for (int show = 0; show < 3; ++show) EXPECT_THAT(ShowReward(""), ElementsAre(true)) << show;
    EXPECT_THAT(loads, Each(Eq("r-only")));
}

TEST_F(FrameworkAdsTest, EveryRequestIsAnsweredWhileAnotherAdIsOnTheScreen) {
    StartStack();
    driver.Wait(3);
    driver.SetAds(Ads::Leave);
    manager->ShowRewardVideo(Note(), "home", 0, "Revive", true);
    ASSERT_TRUE(driver.WaitUntil([] { return static_cast<bool>(AdNetwork::FullScreenAd()); }, 2));
    EXPECT_FALSE(manager->ShowInterstitial(Note(), "level end", ""));
    EXPECT_FALSE(manager->ShowRewardVideo(Note(), "home", 0, "", false));
    // Both refused requests are answered at once. The first request adds nothing, since its ad is
    // still open.
    EXPECT_THAT(answers, ElementsAre(false, false));
}

TEST_F(FrameworkAdsTest, InterstitialsWaitForTheirIntervalFromTheLaunchOn) {
    record.InterstitialInterval = 20;
    StartStack();
    // The interval runs from the launch, not from a first ad, so even the very first request is
    // refused.
    EXPECT_FALSE(manager->ShowInterstitial(Note(), "level end", "LevelEnd"));
    EXPECT_THAT(answers, ElementsAre(false));

    driver.Wait(20);
    answers.clear();
    EXPECT_TRUE(manager->ShowInterstitial(Note(), "level end", "LevelEnd"));
    driver.Wait(kLongerThanAnyAd);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(EventNames(), Contains("Inter_Impression"));
    // Only about nine seconds have passed since the last request, less than the 20 that the record
    // asks for.
    EXPECT_FALSE(manager->ShowInterstitial(Note(), "level end", "LevelEnd"));
}

TEST_F(FrameworkAdsTest, TheBannerShowsAndHidesWhereItIsAsked) {
    StartStack();
    driver.Wait(3);
    std::vector<bool> changes;
    AdsManager::EventOnBannerAdsChanged->Add({hub.Get(), [&](bool shows) { changes.push_back(shows); }});
    manager->ShowBanner(BannerPosition::Top);
    driver.Step(2);
    EXPECT_TRUE(World::FindNamed("HouseBanner"));
    manager->HideBanner();
    driver.Step(2);
    EXPECT_FALSE(World::FindNamed("HouseBanner"));
    // One change for the showing and one for the hiding, with no repeats in the frames between.
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(FrameworkAdsTest, TheKeyOfTheNetworkComesFromTheSettings) {
    // Restarts the game and builds the hub anew with its listeners, so the empty list of loads
    // below means that nothing was loaded, not that nobody listened.
    UseSettings(R"({"ads": {"sdkKey": ""}})");
    StartStack();
    driver.Wait(3);
    EXPECT_THAT(loads, IsEmpty());
    EXPECT_THAT(log.lines, Contains(HasSubstr("The SDK key of the ad network is missing.")));
}

TEST_F(FrameworkAdsTest, TheGamesOwnUnitsRead) {
    // StartStack is not called, so the test's own folder holds no config and the one among the
    // game's assets is read.
    EXPECT_THAT(BaseAdapterConfig::Load(),
                Optional(Field(&BaseAdapterConfig::Android,
                               Field(&PlatformConfig::RewardedVideoId, Not(IsEmpty())))));
}

}  // namespace
}  // namespace ember
