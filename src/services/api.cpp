/*
 * Runs the hub's startup and the small services around it. OnStart checks the online services and
 * at the same time starts a routine that waits for the remote fetch. Once the services are
 * available, the cohort day is reported, defaults are set up, the fetch begins and push messages
 * are subscribed to. When IsRemoteFetchCompleted turns true, the routine tells the listeners and
 * goes on to InitAPI.
 */
#include "services/api.h"

#include "engine/core/calendar.h"
#include "engine/core/text.h"
#include "frame/pages/dialog.h"
#include "frame/profile/game_config.h"
#include "platform/device.h"
#include "platform/online/online_services.h"
#include "platform/online/push_messaging.h"
#include "platform/settings.h"
#include "services/analytics/analytics_service.h"

namespace ember {
namespace {

// The "0" marks a profile that has not yet stored its first day.
constexpr Saved<std::string> StartDay{"StartDay", "0"};
constexpr Saved<int> StartVersion{"StartVersion"};
constexpr Saved<int> PlayedDay{"PlayedDay"};

// Saves the day along with the report, which is what keeps SetDay from reporting it again.
void ReportCohortDay(int day) {
    PlayedDay = day;
    AnalyticsService::LogEvent("cohort_day", fmt::format("d{}", day),
                               std::to_string(GameConfig::CurrentLevel));
}

}  // namespace

void API::Describe(Schema<API>& schema) {
    schema.Link("mediationManager", &API::mediationManager)
        .Link("loadingObj", &API::loadingObj)
        .Field("Prefix", &API::Prefix)
        .Field("androidVersionCode", &API::androidVersionCode)
        .Field("DisableAdsFake", &API::DisableAdsFake)
        .Field("AndroidSheetId", &API::AndroidSheetId)
        .Field("AndroidGridId", &API::AndroidGridId)
        .Field("IOSSheetId", &API::IOSSheetId)
        .Field("IOSGridId", &API::IOSGridId)
        .Field("rowIndex", &API::rowIndex);
    schema.Field("ApiInfor", &API::ApiInfor)
        .Field("bannerConfig", &API::bannerConfig)
        .Field("gameRemote", &API::gameRemote)
        .Field("skinShopRemote", &API::skinShopRemote)
        .Field("levelRemote", &API::levelRemote)
        .Field("levelConfig", &API::levelConfig)
        .Field("homeRemote", &API::homeRemote)
        .Field("wordInGame", &API::wordInGame)
        .Field("skinRemote", &API::skinRemote)
        .Field("spinConfig", &API::spinConfig)
        .Field("engageData", &API::engageData);
    // These are the built-in counterparts of the live records above, under the same names with DF
    // added.
    schema.Field("AndroidApiInfor", &API::AndroidApiInfor)
        .Field("bannerConfigDF", &API::bannerConfigDF)
        .Field("gameRemoteDF", &API::gameRemoteDF)
        .Field("skinShopRemoteDF", &API::skinShopRemoteDF)
        .Field("levelRemoteDF", &API::levelRemoteDF)
        .Field("levelConfigDF", &API::levelConfigDF)
        .Field("homeRemoteDF", &API::homeRemoteDF)
        .Field("wordInGameDF", &API::wordInGameDF)
        .Field("skinRemoteDF", &API::skinRemoteDF)
        .Field("spinConfigDF", &API::spinConfigDF)
        .Field("engageDataDF", &API::engageDataDF);
    schema.Operation("GotoStore", &API::GotoStore)
        .Operation("GotoGame", &API::GotoGame)
        .Operation("RequestReview", &API::RequestReview);
}

void API::OnStart() {
    // The bare stand-in of a scene without a hub stays on the built-in records, and has no ads.
    if (!mediationManager) return;
    Time::SetTargetFrameRate(60);
    loadingObj->SetActive(false);
    InitServices();
    Start(WaitFetchCompleted());
}

void API::InitServices() {
    // A failed check also counts as completed, so IsServicesInitSuccess has to be read to tell the
    // two apart. Both flags change only after OnServicesInitCompleted has returned.
    const auto proceed = [this](ServiceStatus status) {
        if (status == ServiceStatus::Available) OnServicesInitCompleted();
        else Log::Error("The online services cannot start: {}", NameOf(status));
        IsServicesInitCompleted = true;
        IsServicesInitSuccess = status == ServiceStatus::Available;
    };
    OnlineServices::Check({this, proceed});
}

void API::OnServicesInitCompleted() {
    SetDay();
    InitDefault();
    FetchData();
    InitMessaging();
}

void API::SetDay() {
    if (StartDay == "0") {
        StartVersion = GetVersionNumber();
        StartDay = FormatDateTime(Calendar::Now());
        return ReportCohortDay(0);
    }
    const std::optional<DateTime> start = ParseDateTime(StartDay.Get());
    // Days are counted only while the version is the one first started with; after an update no
    // further cohort day is reported.
    if (!start || StartVersion != GetVersionNumber()) return;
    // Whole periods of 24 hours count, not calendar dates: 47 hours after the start is still day
    // 1. Days without a launch are left out, so day 1 may be followed by day 4.
    const int day = std::chrono::duration_cast<std::chrono::days>(Calendar::Now() - *start).count();
    if (PlayedDay < day) ReportCohortDay(day);
}

Routine API::WaitFetchCompleted() {
    // Until the flag is set the routine stays here, and neither the listeners nor InitAPI are
    // reached.
    co_await Until([this] { return IsRemoteFetchCompleted; });
    OnFetchCompleted->Raise();
    InitAPI();
}

// Returns false only for a different bundle id. An older version code merely offers the update:
// with 12 here and 14 in the record, the dialog opens and the result is still true.
bool API::CheckInfoApp() {
    if (ApiInfor.BundleId != kAppId) {
        Dialog::Instance()->OpenDialog("OUT OF DATE",
                                       "This version of game is not support. Please download new version",
                                       "DOWNLOAD", {this, &API::GotoGame});
        return false;
    }
    if (androidVersionCode < ApiInfor.versionCode)
        Dialog::Instance()->OpenDialog("UPDATE", ApiInfor.whatNewVersion, "NO", "YES", {this, &API::GotoGame},
                                       {});
    return true;
}

void API::InitMessaging() {
    PushMessaging::Subscribe({this, &API::OnTokenReceived}, {this, &API::OnMessageReceived});
}

void API::OnTokenReceived(const std::string& token) {
    // Stored before the signal is raised, so a listener that comes too late for the signal can
    // still read the token.
    MessagingToken = token;
    EventOnTokenReceived->Raise(token);
}

void API::OnMessageReceived(const PushMessage& message) { EventOnMessageReceived->Raise(message); }

int API::GetVersionNumber() {
    // Here -1 means not worked out yet; the version text is parsed once and the number kept for
    // all later calls.
    if (sVersionNumber == -1) sVersionNumber = VersionNumberOf(GAME_VERSION);
    return sVersionNumber;
}

int API::VersionNumberOf(std::string_view version) {
    int number = 0;
    // Each part moves the earlier ones up one decimal place, and a part that is not a number
    // counts as 0: "2.x.3" goes 2, 20, 203.
    for (const std::string_view part : Split(version, '.'))
        number = number * 10 + ParseNumber<int>(part).value_or(0);
    return number;
}

bool API::IsEditor() { return Settings::GetBool("editor"); }

bool API::HasTurnOffInternet() { return !Device::IsOnline(); }

}  // namespace ember
