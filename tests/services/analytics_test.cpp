/*
 * Sends analytics through the service, a followed button and the cloud back end, and checks the
 * JSON lines or the events that come out. Tests of the file format read it back with LinesOf, so
 * they see exactly what was written, escapes included.
 */
#include "services/analytics/analytics_service.h"
#include "services/analytics/tracking.h"
#include "services/services_test.h"

namespace ember {
namespace {

using namespace testing;

class AnalyticsTest : public ServicesTest {
protected:
    std::vector<std::string> LinesOf(const std::string& name) const {
        // A file that does not exist gives an empty list, not an error.
        std::ifstream file(driver.DataFolder() / name);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(AnalyticsTest, EventsAreLinesOfJson) {
    UseSettings(R"({"attribution": {"lv1_start": "a1b2c3"}})");
    AnalyticsService::LogEvent("Lv_Start1");
    AnalyticsService::LogEvent("odd\n\"name\"", "revenue", 1.5f);
    // Five calls lead to four lines, because a rewarded ad that is merely requested is not
    // written.
    AnalyticsService::RewardVideoAd(RewardType::Request, RewardID::GetHintArena);
    AnalyticsService::SkinTracking(SkinType::Use, 12);
    // The token in the line is the one that the settings give for this name, a1b2c3.
    AnalyticsService::TrackAttributionEvent(AttributionEventToken::lv1_start);
    EXPECT_THAT(LinesOf("analytics.jsonl"),
                ElementsAre(R"({"event":"Lv_Start1","params":{}})",
                            R"({"event":"odd\n\"name\"","params":{"revenue":1.5}})",
                            R"({"event":"SkinTracking","params":{"Use":"12"}})",
                            R"({"event":"attribution","params":{"token":"a1b2c3"}})"));
}

TEST_F(AnalyticsTest, AFullFileIsSetAside) {
    // A name as long as the limit fills the file with a single line. The next event then starts a
    // new file, and the full one moves to the name ending in .1.
    AnalyticsService::LogEvent(std::string(Analytics::kRotateBytes, 'x'));
    AnalyticsService::LogEvent("next");
    EXPECT_THAT(LinesOf("analytics.jsonl"), ElementsAre(HasSubstr("next")));
    EXPECT_EQ(LinesOf("analytics.jsonl.1").size(), 1);
}

TEST_F(AnalyticsTest, AFollowedButtonReportsEachClickOnce) {
    Build(
        "page: {Canvas: {}, children: {go: {use: TextButton, ButtonFollow: {channelID: Home, buttonID: "
        "GetSpecialSkin}}}}");
    // Switching the button off and on must not make it listen twice, or the tap would be reported
    // twice.
    Named("go")->SetActive(false);
    Named("go")->SetActive(true);
    player.Tap("go");
    EXPECT_THAT(Events(), ElementsAre("ChannelFollow Home=GetSpecialSkin"));
}

TEST_F(AnalyticsTest, TheCloudBackEndWaitsForASuccessfulCheck) {
    OnlineServices::Get().status = ServiceStatus::Missing;
    const auto manager = Build("tracking: {TrackingManager: {}}")->Get<Kelmox::Analytics::TrackingManager>();
    driver.Step(3);
    Kelmox::Analytics::IAnalytic& first = *manager->Analytics.at(0);
    // The check has not succeeded, so this event is lost for good and must not turn up in the file
    // later.
    first.TrackEvent("dropped");
    EXPECT_FALSE(first.InitSuccess);

    OnlineServices::Get().status = ServiceStatus::Available;
    Kelmox::Analytics::CloudAnalytics second;
    // The successful check of the second back end starts the first one too: there are two logins,
    // and the first can send.
    second.Init({});
    driver.Step();
    // Whole and real numbers stay numbers in the JSON, while the bool is written as the text
    // "true".
    first.TrackEvent("kinds", {{"whole", {5L}}, {"real", {1.5f}}, {"other", {true}}});
    EXPECT_THAT(LinesOf("analytics.jsonl"),
                ElementsAre(HasSubstr("login"), HasSubstr("login"),
                            EndsWith(R"({"whole":5,"real":1.5,"other":"true"},"user":")" +
                                     Kelmox::Utility::GetUDID() + "\"}")));
}

}  // namespace
}  // namespace ember
