/*
 * Starts the service hub with chosen remote records, fetch results, servers, clock and market, and
 * checks which values, popups, events and browser requests follow. Records are set before the hub
 * is built, because its start runs the services check, the fetch and the ads in one chain, and the
 * results land in the hub's fields and the GameConfig tables. driver.Restart begins a new launch,
 * into which settings and saved values carry over. StartHub serves most tests; where the
 * configuration comes from a server, or handlers must be added first, BuildHub is followed by the
 * test's own steps.
 */
#include <thread>

#include "frame/json_helper.h"
#include "frame/profile/game_config.h"
#include "services/hub/api_extention.h"
#include "services/popups/more_games.h"
#include "services/services_test.h"
#include "support/http_server.h"

namespace ember {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using playtest::ShowsText;

class HubTest : public ServicesTest {
protected:
    /// Servers answer by the wall clock.
    void StepUntil(const std::function<bool()>& condition) {
        // Gives up after 20000 frames, at least 20 seconds of sleep, without reporting it, so the
        // caller must check the awaited state itself.
        for (int frames = 0; !condition() && frames < 20000; ++frames) {
            std::this_thread::sleep_for(1ms);
            driver.Step();
        }
    }
    /// All live records, as one text.
    std::string Records() const {
        // homeRemote is left out because the test of useless records changes it in each round and
        // still expects this text to stay the same.
        return Json{Json::List{ToJson(hub->gameRemote), ToJson(hub->levelConfig), ToJson(hub->skinRemote),
                               ToJson(hub->skinShopRemote), ToJson(hub->spinConfig), ToJson(hub->wordInGame),
                               ToJson(hub->ApiInfor)}}
            .Text();
    }
};

TEST_F(HubTest, WithoutConfigurationAllLevelsAndRewardedAdsAreThere) {
    StartHub();
    EXPECT_THAT(hub->levelConfig.ListLevel, SizeIs(100));
    EXPECT_TRUE(hub->IsRewardLoaded());
    EXPECT_THAT(playtest::VisibleTexts(), IsEmpty());
    EXPECT_EQ(*API::MessagingToken, PushMessaging::kLocalToken);
    EXPECT_FALSE(Log::IsEnabled());
}

TEST_F(HubTest, RemoteRecordsStartFromTheBuiltInValuesAndReachTheTables) {
    SetApiInfor(R"("AdContentRating": 3, "whatNewVersion": null)");
    // The key that no field has does not cost the record: MagnetTime still arrives as 12.5.
    driver.SetRemote("game_remote", R"({"MagnetTime": 12.5, "DefaultBlood": 1.0, "unknown": {}})");
    driver.SetRemote("level_config_v141", R"({"ListLevel": [1, 2, 5]})");
    // A record may also come as a text that holds it. Decoded once, this one is an object with a
    // carriage return after its brace, which JSON counts as white space.
    driver.SetRemote("word_config", R"("{\r\"ListWordInGame\": [\"ICE\"]}")");
    driver.SetRemote("skin_remote_2",
                     R"({"skinRescueDefaults": [1, 2, 3, 4, 5], "skinRescueLv": [6, 7, 8, 9, 10, 11]})");
    StartHub();

    EXPECT_EQ(hub->ApiInfor.AdContentRating, AdContentRating::T);
    EXPECT_EQ(hub->ApiInfor.TimeLoading, 2);
    EXPECT_EQ(hub->gameRemote.MagnetTime, 12.5f);
    // Levels count from 1, so level 3 takes the third entry, 5. Level 4 lies past the three
    // entries and gives its own number.
    EXPECT_EQ(hub->levelConfig.SceneNumberOf(3), 5);
    EXPECT_EQ(hub->levelConfig.SceneNumberOf(4), 4);
    EXPECT_THAT(*GameConfig::ListWordInGame, ElementsAre("ICE"));
    EXPECT_THAT(*GameConfig::skinRescueDefaults, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(*GameConfig::skinRescueLv, ElementsAre(6, 7, 8, 9, 10, 11));
    EXPECT_TRUE(Log::IsEnabled());

    driver.SetRemote("skin_remote_2", R"({"skinRescueDefaults": [1, 2, 3, 4]})");
    driver.Restart();
    // Read between the restart and StartHub, before the new record can reach the tables. Its four
    // entries are refused, where five were taken above.
    const std::vector<int> builtIn = *GameConfig::skinRescueDefaults;
    const std::vector<int> builtInLevels = *GameConfig::skinRescueLv;
    StartHub();
    EXPECT_EQ(*GameConfig::skinRescueDefaults, builtIn);
    EXPECT_EQ(*GameConfig::skinRescueLv, builtInLevels);
}

TEST_F(HubTest, ARecordOfNoUseCostsOnlyItself) {
    // A record is taken whole or not at all: in the fourth case MagnetTime is fine but UseFreeSpin
    // is a number, so the 5 must not arrive either. Others break the syntax, a type or a limit:
    // 18446744073709551615 is 2^64 - 1, 101 is one past the 100 levels, and the brackets test deep
    // nesting, once inside a text and once bare.
    const std::pair<std::string, std::string> cases[] = {
        {"game_remote", "{garbage"},
        {"game_remote", ""},
        {"game_remote", "[1]"},
        {"game_remote", R"({"MagnetTime": 5, "UseFreeSpin": 1})"},
        {"game_remote", R"({"MagnetTime": "5"})"},
        {"game_remote", R"({"MagnetTime": 1e300})"},
        {"game_remote", R"({"AddHeartOnRevive": 2.5})"},
        {"game_remote", R"({"AddHeartOnRevive": 18446744073709551615})"},
        {"game_remote", '"' + std::string(100000, '[') + std::string(100000, ']') + '"'},
        {"game_remote", std::string(100, '[') + std::string(100, ']')},
        {"game_remote", R"({"RequestCoinCount": 1e30})"},
        {"game_remote", R"({"RandomCostList": [-5]})"},
        {"apiInfor_android", R"({"BundleId": 7})"},
        {"apiInfor_android", R"({"TimeLoading": 1e9})"},
        {"level_config_v141", R"({"ListLevel": [1, 0]})"},
        {"level_config_v141", R"({"ListLevel": [101]})"},
        {"skin_remote_2", R"({"skinRescueDefaults": [1, 2, 3, 4, 26]})"},
        {"skin_remote_2", R"({"skinRescueLv": [5]})"},
        {"new_shop_remote_v2", R"({"skinIndex": [-1]})"},
        {"new_shop_remote_v2", R"({"skinPercent": [3]})"},
        {"new_shop_remote_v2", R"({"skinIndex": [6], "skinPercent": [0]})"},
        {"spin_config", R"({"listValueSpin": [1, 2, 3]})"},
        {"spin_config", R"({"listValueSpin": [1, 2, 3, 4, 5, 6, 7, 2000000000]})"},
        {"word_config", R"({"ListWordInGame": []})"},
        {"word_config", R"({"ListWordInGame": ["A;B"]})"},
    };
    StartHub();
    const std::string builtIn = Records();
    for (const auto& [key, record] : cases) {
        // The longest record has over 200000 characters, so the trace shows just its start.
        SCOPED_TRACE(record.substr(0, 60));
        // SetRemote adds to the records already set, so without this the bad record of an earlier
        // case would still be there.
        std::filesystem::remove(driver.DataFolder() / RemoteConfig::kFileName);
        driver.SetRemote(key, record);
        // A good neighbour in the same launch: its 9 shows that the refusal stops at the one
        // record.
        driver.SetRemote("home_remote", R"({"comboSkinCount": 9})");
        driver.Restart();
        // Cleared before the start so that the count of 1 below covers this launch alone.
        log.lines.clear();
        StartHub();
        EXPECT_EQ(Records(), builtIn);
        EXPECT_EQ(hub->homeRemote.comboSkinCount, 9);
        EXPECT_EQ(TimesLogged(key + " is ignored"), 1);
    }
}

TEST_F(HubTest, TheLastGoodAnswerOfAServerOutlastsItsFailures) {
    HttpServer server;
    UseSettings(fmt::format(R"({{"remoteConfig": {{"url": "{}"}}}})", server.Url("/config")));
    const std::string other = R"({"game_remote": {"MagnetTime": 8}})";
    // The first answer is good and gives 7; each later one fails in its own way. Two of them have
    // 8 as their body, so a body used in spite of its status would show.
    const HttpServer::Reply replies[] = {
        {.body = R"({"game_remote": {"MagnetTime": 7}})"},
        {.body = "<html>"},
        {.status = 500, .body = other},
        {.status = 429},
        {.body = other, .delivery = HttpServer::Delivery::Never},
    };
    for (const HttpServer::Reply& reply : replies) {
        server.Serve("/config", reply);
        driver.Restart();
        BuildHub();
        // The last reply never comes, so the hub has to give up on it by itself before the frames
        // run out.
        StepUntil([&] { return hub->IsRewardLoaded(); });
        EXPECT_EQ(hub->gameRemote.MagnetTime, 7) << reply.status << reply.body;
    }
    // Counted over all five launches: the page, the status 500 and the missing reply are failures,
    // while 429 counts as throttled.
    EXPECT_EQ(TimesLogged("Fetch failed for unknown reason"), 3);
    EXPECT_EQ(TimesLogged("Fetch throttled until 2026"), 1);
}

TEST_F(HubTest, TheSdkKeyIsNeverLogged) {
    // A good record, one cut off inside the value, and one sent as a text that spells the first
    // letter of the key as an escape, where a search for the plain name would miss it.
    for (const char* record :
         {R"({"MediationSDKKey": "hush", "NumTryLoad": 3})", R"({"MediationSDKKey": "hush)",
          R"("{\"\\u004dediationSDKKey\": \"hush\"}")"}) {
        driver.SetRemote("apiInfor_android", record);
        UseSettings(R"({"editor": true, "ads": {"sdkKey": "hush"}})");
        StartHub();
    }
    // The name is logged, so the zero below is not due to a silent log.
    EXPECT_EQ(TimesLogged("MediationSDKKey"), 3);
    EXPECT_EQ(TimesLogged("hush"), 0);
}

TEST_F(HubTest, AFailedServicesCheckStopsTheWholeChain) {
    OnlineServices::Get().status = ServiceStatus::NeedsUpdate;
    driver.SetRemote("game_remote", R"({"MagnetTime": 7})");
    StartHub();
    // A failed check still completes the start, so completion alone does not tell success.
    EXPECT_TRUE(hub->IsServicesInitCompleted && !hub->IsServicesInitSuccess);
    EXPECT_EQ(hub->gameRemote.MagnetTime, 90);
    EXPECT_FALSE(hub->IsRewardLoaded());
    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_EQ(TimesLogged("NeedsUpdate"), 1);
}

TEST_F(HubTest, OthersAddDefaultsThatServeAfterACancelledFetch) {
    RemoteConfig::Get().scriptedResult = {FetchResult::Task::Canceled, FetchResult::Status::Pending};
    // Not StartHub, because both handlers must be in place before the first frames run the chain.
    BuildHub();
    std::vector<MoregameInfor> games;
    // The empty object still makes an entry, which the wildcard below matches.
    API::OnSetDefault->Add(
        {hub.Get(), [](API::DefaultValues& values) { values["games"] = R"([{"GameName": "Moss"}, {}])"; }});
    // Completion is announced after a cancelled fetch too, and GetString then gives the default
    // from above.
    API::OnFetchCompleted->Add({hub.Get(), [&] {
                                    games = AFramework::JsonHelper::getJsonArray<MoregameInfor>(
                                        RemoteConfig::GetString("games"));
                                }});
    driver.Step(10);
    EXPECT_THAT(games, ElementsAre(Field(&MoregameInfor::GameName, "Moss"), _));
    EXPECT_EQ(TimesLogged("Fetch canceled."), 1);
    EXPECT_TRUE(hub->IsRewardLoaded());
}

TEST_F(HubTest, AnotherAppsRecordStopsTheAdsButANewerVersionDoesNot) {
    // Rewarded ads are switched on here, so it is the foreign BundleId that stops them.
    driver.SetRemote("apiInfor_android", R"({"BundleId": "com.other", "IsUseReward": true})");
    StartHub();
    EXPECT_TRUE(ShowsText("OUT OF DATE"));
    EXPECT_FALSE(hub->IsRewardLoaded());
    player.Tap("yesObj");
    EXPECT_THAT(Browser::Requested(), ElementsAre(EndsWith("/store/apps/details?id=com.other")));

    SetApiInfor(R"("versionCode": 2, "whatNewVersion": "More levels", "IsUseReward": true)");
    driver.Restart();
    StartHub();
    EXPECT_TRUE(ShowsText("More levels"));
    EXPECT_TRUE(hub->IsRewardLoaded());
}

TEST_F(HubTest, EachCohortDayIsReportedOnceUntilTheVersionChanges) {
    // Makes one launch and gives its cohort events. The pauses add up from call to call.
    const auto launchAfter = [&](std::chrono::hours pause) {
        driver.Restart();
        Calendar::Set(Calendar::Now() + pause);
        StartHub();
        return Events("cohort_day");
    };
    EXPECT_THAT(launchAfter(0h), ElementsAre("cohort_day d0=1"));
    EXPECT_THAT(launchAfter(23h), IsEmpty());
    GameConfig::CurrentLevel = 12;
    // 23 + 26 = 49 hours after the first launch is day 2, and the value is the current level. Day
    // 1 had no launch of its own and is not made up for.
    EXPECT_THAT(launchAfter(26h), ElementsAre("cohort_day d2=12"));
    EXPECT_THAT(launchAfter(1h), IsEmpty());

    Preferences::SetInt("StartVersion", API::GetVersionNumber() - 1);
    // 98 hours in, a new day is due, but the stored start version differs from the running one.
    EXPECT_THAT(launchAfter(48h), IsEmpty());
    // Put back so that the damaged day alone keeps the event away; the start must still get as far
    // as the ads.
    Preferences::SetInt("StartVersion", API::GetVersionNumber());
    Preferences::SetString("StartDay", "damaged");
    EXPECT_THAT(launchAfter(48h), IsEmpty());
    EXPECT_TRUE(hub->IsRewardLoaded());
    // Each part weighs ten times the next, and a part may exceed 9: 1 * 100 + 10 * 10 + 2 = 202.
    EXPECT_EQ(API::VersionNumberOf("1.10.2"), 202);
    EXPECT_EQ(API::VersionNumberOf("2.0"), 20);
}

TEST_F(HubTest, StoreLinksOfEveryFormOpenThePublishersPage) {
    UseSettings(R"({"market": {"url": "https://m"}})");
    StartHub();
    const std::string page = "https://m/store/apps/";
    // Digits alone lead to the dev page, another bare name to the developer page, and a full
    // address stays as it is.
    for (const auto& [link, expected] :
         std::map<std::string, std::string>{{"123", "dev?id=123"},
                                            {page + "dev?id=45", "dev?id=45"},
                                            {page + "developer?id=Ann", "developer?id=Ann"},
                                            {"Bo", "developer?id=Bo"}}) {
        hub->ApiInfor.StoreLink = link;
        hub->GotoStore();
        EXPECT_EQ(Browser::Requested().back(), page + expected);
    }
}

TEST_F(HubTest, ABrokenMarketGivesNoReviewAndNoApps) {
    StartHub();
    AppMarket::Get().installed = {"com.moss"};
    // The broken market comes first, because Rated is saved and would stay true after a review
    // that worked.
    for (const bool works : {false, true}) {
        AppMarket::Get().isBroken = !works;
        hub->RequestReview();
        driver.Step();
        EXPECT_EQ(GameConfig::Rated.Get(), works);
        EXPECT_EQ(AppMarket::Get().reviewsLaunched, works);
        EXPECT_EQ(API::IsAppInstalled("com.moss"), works);
    }
}

TEST_F(HubTest, TheSheetNamesTheApp) {
    HttpServer server;
    // The name is taken from the first row under the header; the row with an empty name and the
    // last one must not replace it.
    server.Serve("/spreadsheet/ccc?key=&usp=sharing&output=csv&id=KEY&gid=0",
                 {.body = "name,id\r\nMoss\r\n,\r\nFern"});
    UseSettings(fmt::format(R"({{"sheets": {{"url": "{}"}}}})", server.Url("")));
    StartHub();
    hub->LoadAdsIDFromSheet(&API::ApiInfor, false);
    StepUntil([&] { return !hub->ApiInfor.AppName.empty(); });
    EXPECT_EQ(hub->ApiInfor.AppName, "Moss");
}

TEST_F(HubTest, ShuffleMovesEveryElement) {
    // Of the six orders of three elements just these two leave none in place. A plain shuffle
    // would hit them a third of the time, so 20 rounds expose it.
    for (int round = 0; round < 20; ++round) {
        std::vector list{0, 1, 2};
        APIExtention::Shuffle(list);
        EXPECT_THAT(list, AnyOf(ElementsAre(1, 2, 0), ElementsAre(2, 0, 1)));
    }
}

}  // namespace
}  // namespace ember
