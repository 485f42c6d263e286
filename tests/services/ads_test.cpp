/*
 * Asks the hub for rewarded ads, interstitials and banners over the local ad network, and checks
 * what comes back. Answers collect in one list through Note, in the order they arrive, so a
 * missing, doubled or swapped answer shows. The habit given to driver.SetAds decides how an ad
 * behaves, while some tests raise network events by hand to play reports that come at the wrong
 * moment. Analytics events, sound, game time and layout are checked beside the answers.
 */
#include <sstream>

#include "engine/input/input.h"
#include "frame/events.h"
#include "playtest/script.h"
#include "services/ads/rewarded_offer.h"
#include "services/services_test.h"

namespace ember {
namespace {

using namespace testing;
using playtest::Ads;
using playtest::ShowsText;
using enum MediationManager::BannerPosition;

class AdsTest : public ServicesTest {
protected:
    static constexpr double kLongerThanAnyAd = 9;

    AdsTest() {
        // The record is in place before the hub starts, with all three kinds of ad switched on.
        SetApiInfor(
            R"("IsUseReward": true, "IsUseInterstitial": true, "IsUseBanner": true, "TimeLoading": 0.5)");
        StartHub();
    }

    // Appends and never overwrites, so that a request answered twice leaves two entries.
    Callback<bool> Note() {
        return {hub.Get(), [this](bool answer) { answers.push_back(answer); }};
    }
    /// Makes the request, and gives all answers that it ever gets.
    std::vector<bool> Ask(void (API::*request)(Callback<bool>)) {
        answers.clear();
        std::invoke(request, *hub, Note());
        // Waits the full time even when an answer is already there, since a second one might still
        // follow. An empty result means that the request is still open.
        driver.Wait(kLongerThanAnyAd);
        return answers;
    }
    void OpenRewardedAd() {
        // Leave keeps the ad on the screen, so the caller goes on with an open ad and an
        // unanswered request. Answers are not cleared here, and those of earlier requests stay in
        // front.
        driver.SetAds(Ads::Leave);
        hub->ShowReward(Note());
        ASSERT_TRUE(driver.WaitUntil([] { return static_cast<bool>(AdNetwork::FullScreenAd()); }, 1));
    }

    std::vector<bool> answers;
    // Tests raise these events themselves to send reports that the network would not send at that
    // moment.
    AdEvents& rewardedEvents = AdNetwork::Events(AdKind::Rewarded);
};

TEST_F(AdsTest, AWatchedAdPaysOnceAndIsReported) {
    int updates = 0;
    RegisterListener(hub.Get(), EventID::UpdateData, [&] { ++updates; });
    EXPECT_THAT(Ask(&API::ShowReward), ElementsAre(true));
    EXPECT_THAT(
        Events(),
        ElementsAre("cohort_day d0=1", "attribution token=reward_impression", "Reward_Impression",
                    "Ads_Impression", "RewardVideoAd Impression=X2Bonus", "reward_revenue revenue=225.0",
                    "ads_revenue revenue=225.0", "attribution token=reward_completed", "Reward_Completed"));

    // The request is over by now, so none of these may answer, pay or report again. The revenue of
    // -1 would show up as a second ads_revenue event if the paid report were still heard.
    for (const auto* stray : {&rewardedEvents.hidden, &rewardedEvents.loadFailed,
                              &rewardedEvents.displayFailed, &rewardedEvents.paid})
        stray->Raise({.revenue = -1});
    EXPECT_THAT(answers, SizeIs(1));
    EXPECT_EQ(API::rewardCount, 1);
    EXPECT_EQ(updates, 1);
    EXPECT_THAT(Events("ads_revenue"), SizeIs(1));
}

TEST_F(AdsTest, EveryRequestGetsOneAnswerWhateverGoesWrong) {
    // Without a pause between them, interstitials can follow one another in the loop. With the
    // pacing on, the good request at the end of a round could be refused for coming too soon,
    // which would look like a failed recovery.
    hub->ApiInfor.InterstitialInterval = 0;
    const std::function<void()> troubles[] = {
        [&] { driver.SetAds(Ads::Fail); },
        [&] { driver.SetAds(Ads::None); },
        [] { AdNetwork::SetTrouble(AdNetwork::Trouble::NeverAnswers); },
        [] { Device::SetNetwork(Reachability::None); },
    };
    for (const auto& cause : troubles) {
        // The difference of the addresses is the index of the trouble, 0 to 3, and names the round
        // in a failure message.
        SCOPED_TRACE(&cause - troubles);
        cause();
        EXPECT_THAT(Ask(&API::ShowReward), ElementsAre(false));
        EXPECT_THAT(Ask(&API::ShowFull), ElementsAre(false));

        // Ads and network are both put back in each round, whichever of them the trouble touched.
        // The requests that follow prove that a failure leaves nothing behind that blocks the next
        // ad.
        driver.SetAds(Ads::Watch);
        Device::SetNetwork(Reachability::LocalNetwork);
        driver.Step(2);
        EXPECT_THAT(Ask(&API::ShowReward), ElementsAre(true));
        EXPECT_THAT(Ask(&API::ShowFull), ElementsAre(true));
    }
    // Times(1) asks for exactly one event with each ending over all four rounds, so a token sent
    // again in a later round fails the test.
    EXPECT_THAT(Events("attribution"), AllOf(Contains(EndsWith("=inter_impression_5")).Times(1),
                                             Contains(EndsWith("=reward_impression_4")).Times(1)));
}

TEST_F(AdsTest, AnAdMayTakeItsTimeButNotVanishWithoutAnAnswer) {
    driver.SetAds(Ads::Leave);
    for (const auto request : {&API::ShowReward, &API::ShowFull}) {
        // Nine seconds without an answer are right here, as the ad is still open and may yet be
        // watched to its end.
        EXPECT_THAT(Ask(request), IsEmpty());
        // Takes the ad away without any report from it. Ask cleared the answers, so the one that
        // follows must come from the hub noticing that the ad is gone, and the sound must be back
        // as well.
        AdNetwork::FullScreenAd()->Destroy();
        driver.Wait(kLongerThanAnyAd);
        EXPECT_THAT(answers, ElementsAre(true));
        EXPECT_EQ(Audio::Volume(), 1);
    }
}

TEST_F(AdsTest, LateReportsOfTheAdBeforeNeitherEndNorPayARequest) {
    driver.SetAds(Ads::Close);
    hub->ShowReward(Note());
    // No frame passes between the request and these reports, so its own ad cannot have caused
    // them. Had the rewarded report counted, the final answer would be true, but the ad is closed
    // early and gives false.
    for (const auto* late : {&rewardedEvents.rewarded, &rewardedEvents.hidden, &rewardedEvents.displayFailed})
        late->Raise({});
    EXPECT_THAT(answers, IsEmpty());
    driver.Wait(kLongerThanAnyAd);
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(AdsTest, AMissingAdIsSaidInAToast) {
    driver.SetAds(Ads::None);
    hub->ShowReward(Note());
    // The answer is there before any frame has run. The toast needs a few frames to appear, hence
    // the steps after it.
    EXPECT_THAT(answers, ElementsAre(false));
    driver.Step(5);
    EXPECT_TRUE(ShowsText("Video Ads are unavailable at the moment"));
}

TEST_F(AdsTest, ASecondRequestTakesOverTheAdOfTheFirst) {
    for (const auto request : {&API::ShowReward, &API::ShowFull}) {
        answers.clear();
        std::invoke(request, *hub, Note());
        std::invoke(request, *hub, Note());
        driver.Wait(kLongerThanAnyAd);
        // The first request is answered false when the second replaces it, and the second gets the
        // true of the watched ad.
        EXPECT_THAT(answers, ElementsAre(false, true));
    }
    // Four requests, two of each kind, lead to just two impressions, because the second request of
    // a pair opens no ad of its own.
    EXPECT_THAT(Events("Ads_Impression"), SizeIs(2));
}

TEST_F(AdsTest, ALoadFailureEndsARequestOnlyBeforeItsAdIsShown) {
    hub->ShowReward(Note());
    // Nothing is on the screen yet, so this failure ends the request with false and no ad may come
    // up afterwards.
    rewardedEvents.loadFailed.Raise({});
    driver.Wait(1);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(AdNetwork::FullScreenAd());

    OpenRewardedAd();
    // The same event now meets an open ad and must be ignored. Once the habit changes to Watch the
    // ad runs to its end, and its true joins the false of the first half.
    rewardedEvents.loadFailed.Raise({});
    driver.SetAds(Ads::Watch);
    driver.Wait(kLongerThanAnyAd);
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(AdsTest, TheGameStandsStillAndDeafBehindAnAdThatCanAlwaysBeLeft) {
    Build("page: {Canvas: {}, children: {play: {use: TextButton}}}");
    OpenRewardedAd();
    // Taken while the ad is already up. The wait that follows passes in real time, yet the game
    // clock must not move at all.
    const double gameTime = Time::Now();
    driver.Wait(1.5);
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_EQ(Audio::Volume(), 0);
    EXPECT_THAT(playtest::VisibleTexts(), Contains("2"));
    EXPECT_FALSE(playtest::FindTappable("play"));
    // A click on the ad is reported once but does not end it; the request stays open until Back is
    // pressed.
    player.Tap("HouseAd.Click");

    Input::SetRouting(false);
    // The ad takes the Back key for itself: it closes without a reward, and the game must not see
    // the press, or it would act on it behind the ad.
    Input::KeyDown(Key::Back);
    driver.Step();
    EXPECT_FALSE(Input::WasPressed(Key::Back));
    Input::KeyUp(Key::Back);
    driver.Step(2);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(Events("Reward_Click"), SizeIs(1));
    EXPECT_GT(Time::Now(), gameTime);
    EXPECT_EQ(Audio::Volume(), 1);
}

TEST_F(AdsTest, InterstitialsArePacedInGameTime) {
    EXPECT_THAT(Ask(&API::ShowFull), ElementsAre(true));
    // With the scale at 0 these 60 seconds add nothing to game time. If the pacing ran on real
    // time, the request after the next wait would be let through.
    Time::SetScale(0);
    driver.Wait(60);
    Time::SetScale(1);
    driver.Wait(50);
    // Refused, but Ask still lets its nine seconds pass, and they carry game time over the
    // interval. That is why the same request succeeds right after.
    EXPECT_THAT(Ask(&API::ShowFull), ElementsAre(false));
    EXPECT_THAT(Ask(&API::ShowFull), ElementsAre(true));
}

TEST_F(AdsTest, FailedInterstitialLoadsAreRetriedEverMoreSlowly) {
    AdEvents& events = AdNetwork::Events(AdKind::Interstitial);
    std::vector<long> pauses;
    double last = Time::Now();
    events.loadFailed.Add({hub.Get(), [&](const AdReport&) {
                               // Exchange gives back the time of the previous failure and stores
                               // the present one, so each entry is the pause between two failures
                               // in whole seconds.
                               pauses.push_back(std::lround(Time::Now() - std::exchange(last, Time::Now())));
                           }});
    driver.SetAds(Ads::None);
    hub->ShowFull({});
    driver.Wait(200);
    // The first load fails at once, then the pause doubles from 2 up to 64 and stays there. These
    // pauses add up to 190 seconds, so an eighth failure fits into the wait of 200 and a ninth
    // does not.
    EXPECT_THAT(pauses, ElementsAre(0, 2, 4, 8, 16, 32, 64, 64));

    // A successful load starts the pauses over: the retry after the next failure comes 2 seconds
    // later, not 64.
    events.loaded.Raise({});
    hub->ShowFull({});
    driver.Wait(3);
    EXPECT_EQ(pauses.back(), 2);
}

TEST_F(AdsTest, EachPlacementReportsItsOwnSteps) {
    struct Case {
        RewardID placement;
        Ads habit;
        std::string steps;
    };
    using enum RewardID;
    const Case cases[] = {
        {Revive, Ads::Watch, "Impression Completed grant"},
        {Revive, Ads::Close, "Impression Cancel cancel"},
        {StartSpin, Ads::Watch, "Impression=Revive Impression Completed grant"},
        {GetSpecialSkin, Ads::Watch, "Impression Impression grant"},
        {GetMoreKeyChest, Ads::None, "Impression Cancel cancel"},
        {GetHintArena, Ads::Watch, "Impression grant"},
        {MagnetInHome, Ads::Watch, "Impression Impression Completed grant"},
        {MagnetInHome, Ads::Close, "Impression cancel"},
    };
    for (const auto& [placement, habit, expected] : cases) {
        // Events pile up over all cases, so the number from before the offer marks where those of
        // this case begin.
        const size_t before = Events("RewardVideoAd").size();
        std::string outcome;
        driver.SetAds(habit);
        OfferReward(placement, {hub.Get(), [&] { outcome += "grant"; }},
                    {hub.Get(), [&] { outcome += "cancel"; }});
        driver.Wait(kLongerThanAnyAd);

        std::string steps;
        const std::vector<std::string> events = Events("RewardVideoAd");
        for (const std::string& event : std::span(events).subspan(before)) {
            const std::string step = event.substr(event.find(' ') + 1);
            // Cuts off the placement when it is the one offered: for Revive, "Impression=Revive"
            // becomes "Impression". For StartSpin the same text stays whole, since "=StartSpin" is
            // not found in it, and so a step reported under another placement shows in the result.
            steps += step.substr(0, step.find(fmt::format("={}", NameOf(placement)))) + ' ';
        }
        EXPECT_EQ(steps + outcome, expected) << NameOf(placement);
    }
}

TEST_F(AdsTest, TheBannerShowsWhereTheRecordAllowsAndLayoutsMakeRoom) {
    Build(R"(
canvas:
  Canvas: {}
  children:
    hud: {anchor: stretch, CanvasDetechBanner: {top: 70, bottom: 10}}
    coins: {CanvasDetechBanner: {useForAnchor: true, anchorPosBanner: [0, -70]}}
    page: {active: false, CheckPanelBannerAds: {showTopAfterDisabled: true}})");
    std::vector<bool> announced;
    RegisterListener(hub.Get(), EventID::BannerShowing, [&](bool isShown) { announced.push_back(isShown); });
    hub->bannerConfig = {.inArenaBanner = true, .useBanner = true};
    // Neither position is allowed by this record, which permits the arena's banner alone; the
    // request for Top below is the one that gets through.
    hub->ShowBanner(Bottom);
    hub->ShowBanner(TopLeft);
    EXPECT_FALSE(World::FindNamed("HouseBanner"));

    hub->ShowBanner(Top);
    EXPECT_THAT(announced, ElementsAre(true));
    driver.Step();
    EXPECT_GT(playtest::FindTappable("HouseAd.Click").value().point.y, 650);
    EXPECT_THAT(Named("coins")->LocalPosition(), IsAt(0, -70));

    // Opening the page takes the banner away, and closing it brings the banner back at the top, as
    // showTopAfterDisabled asks.
    Named("page")->SetActive(true);
    EXPECT_FALSE(World::FindNamed("HouseBanner"));
    EXPECT_THAT(Named("coins")->LocalPosition(), IsAt(0, 0));
    // The coins return to their place without a banner, but the hud keeps its room: 640 is 720
    // less 70 at the top and 10 at the bottom, and the centre moves by (10 - 70) / 2 = -30.
    EXPECT_THAT(Named("hud")->Area().Size(), IsAt(1280, 640));
    EXPECT_THAT(Named("hud")->LocalPosition(), IsAt(0, -30));
    Named("page")->SetActive(false);
    EXPECT_TRUE(World::FindNamed("HouseBanner"));

    // The game's own banner and the arena's both ask for the top.
    announced.clear();
    hub->bannerConfig.inGameBanner = true;
    hub->ShowBanner(Top);
    EXPECT_THAT(announced, ElementsAre(true, true));

    // The game may end with the page open.
    Named("page")->SetActive(true);
    // Nothing is expected after this; the restart itself must get through while the page is still
    // open.
    driver.Restart();
}

TEST_F(AdsTest, ABannerLeavesTheScreenWhileTheNetworkHasNoAdsAndComesBackWithThem) {
    hub->bannerConfig = {.inUIBanner = true, .useBanner = true};
    hub->ShowBanner(Bottom);
    driver.Step();
    ASSERT_TRUE(World::FindNamed("HouseBanner"));

    driver.SetAds(Ads::None);
    driver.Wait(2);
    EXPECT_FALSE(World::FindNamed("HouseBanner"));
    // A new request while there are no ads must not bring up an empty banner either.
    hub->ShowBanner(Bottom);
    driver.Wait(2);
    EXPECT_FALSE(World::FindNamed("HouseBanner"));

    driver.SetAds(Ads::Watch);
    // ShowBanner is not called again: the earlier request is remembered, and the banner returns by
    // itself.
    driver.Wait(1);
    EXPECT_TRUE(World::FindNamed("HouseBanner"));
}

TEST_F(AdsTest, APageThatClosesBeforeTheFirstFrameBringsNoBanner) {
    driver.Restart();
    BuildHub();
    int shown = 0;
    RegisterListener(hub.Get(), EventID::BannerShowing, [&](bool isShown) { shown += isShown; });
    hub->bannerConfig = {.inUIBanner = true, .useBanner = true};
    const Ref<Node> page = Build("page: {CheckPanelBannerAds: {}}");
    // No frame has run since the page was built, so its request for a banner must be dropped and
    // not carried out later.
    page->SetActive(false);
    EXPECT_EQ(shown, 0);

    driver.Step(10);
    hub->bannerConfig = {.inUIBanner = true, .useBanner = true};
    page->SetActive(true);
    page->SetActive(false);
    // A true adds 1 and a false adds 0, so this counts showings alone. Once frames have run,
    // opening the page shows the banner at once, even if the page closes straight away.
    EXPECT_EQ(shown, 1);
}

TEST_F(AdsTest, SettingsCanTakeTheKeyAwayOrOnlyPretendAds) {
    UseSettings(R"({"ads": {"sdkKey": ""}})");
    StartHub();
    EXPECT_THAT(Ask(&API::ShowReward), ElementsAre(false));

    UseSettings(R"({"editor": true})");
    StartHub();
    // The reward is granted though no ad is shown, while the interstitial is answered false. The
    // lack of impressions proves that the ad was only pretended.
    EXPECT_THAT(Ask(&API::ShowReward), ElementsAre(true));
    EXPECT_THAT(Ask(&API::ShowFull), ElementsAre(false));
    EXPECT_THAT(Events("Ads_Impression"), IsEmpty());
}

TEST_F(AdsTest, ScriptsSetRecordsAndAdsAndSeeEvents) {
    std::ostringstream output;
    playtest::ScriptRunner runner(driver, player, output);
    // The habit and the record are set around a quit, and both must still hold for the hub that
    // starts afterwards.
    runner.Run("ads fail\nquit\nremote game_remote {\"MagnetTime\": 4}");
    StartHub();
    EXPECT_EQ(hub->gameRemote.MagnetTime, 4);
    // "expect" looks at once and fails as nothing has been requested yet, whereas "until" below
    // waits for the event. A word the script does not know raises ScriptError, not StepFailure.
    EXPECT_THROW(runner.Run("expect event Reward_FailedToDisplay"), playtest::StepFailure);
    hub->ShowReward({});
    runner.Run("until event Reward_FailedToDisplay");
    EXPECT_THROW(runner.Run("ads skip"), playtest::ScriptError);
}

}  // namespace
}  // namespace ember
