/*
 * Gives the player a lasting random id and passes events on to the analytics and attribution
 * services. TrackingManager creates the CloudAnalytics back end at start, which logs in under that
 * id once CloudInstance reports the services available.
 */
#include "services/analytics/tracking.h"

#include "frame/profile/saved.h"
#include "platform/online/analytics.h"
#include "services/analytics/cloud_instance.h"

namespace ember::Kelmox {

std::string Utility::GetUDID() {
    constexpr Saved<std::string> deviceId{"DeviceId"};
    // An empty value means that no id has been made yet; 32 hex digits are then joined and saved
    // for later calls.
    if (deviceId == "") {
        std::string digits;
        while (digits.size() < 32) digits += fmt::format("{:x}", DecorRandom().Int(0, 16));
        deviceId = digits;
    }
    return deviceId;
}

namespace Analytics {

void CloudAnalytics::Init(const std::vector<std::string>&) {
    // Must be set before the check, because the login callback can run inside that call.
    mUDID = Utility::GetUDID();
    const auto logIn = [this] {
        ember::Analytics::SetUserId(mUDID);
        ember::Analytics::SetCollectionEnabled(true);
        ember::Analytics::Send(ember::Analytics::kLoginEvent);
        InitSuccess = true;
    };
    CloudService::CloudInstance::CheckAndTryInit({this, logIn});
}

void CloudAnalytics::TrackEvent(const std::string& name, Json::Members parameters) {
    if (!CloudService::CloudInstance::HasInstance()) return;
    for (auto& [key, parameter] : parameters) {
        const Json::Value& value = parameter.value;
        if (!holds_alternative<std::string>(value) && !holds_alternative<std::int64_t>(value) &&
            !holds_alternative<double>(value))
            parameter = {parameter.Text()};
    }
    ember::Analytics::Send(name, std::move(parameters));
}

void AttributionAnalytics::TrackEvent(const std::string& name) { Attribution::Send(name); }

// The back end joins the list before its login is done, so IsInited does not mean that events are
// being sent; InitSuccess tells that.
void TrackingManager::OnStart() { Analytics.emplace_back(std::make_unique<CloudAnalytics>())->Init({}); }

}  // namespace Analytics
}  // namespace ember::Kelmox
