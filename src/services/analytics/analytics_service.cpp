/*
 * Turns typed calls into analytics events that carry one parameter each, with enum values written
 * by name through NameOf. Most calls send at once and also write to the log. Reward placements
 * share one stored value: a request sets it, and RewardVideoImpression reads it later.
 */
#include "services/analytics/analytics_service.h"

#include "engine/core/class_wide.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "platform/online/analytics.h"
#include "platform/settings.h"

namespace ember::AnalyticsService {
namespace {

/// The placement of the latest request.
constinit ClassWide<RewardID> rewardIDIP{RewardID::X2Bonus};

void Send(const std::string& name, std::string_view parameter, std::string_view value) {
    Analytics::Send(name, {{std::string(parameter), {std::string(value)}}});
}

// The value is passed on in its own type, so the float overload reports a number and the string
// overload a text.
template <class Value>
void SendAndEcho(const std::string& name, const std::string& parameter, const Value& value) {
    Analytics::Send(name, {{parameter, {value}}});
    Log::Info("Log Event: {}- ParamName: {}- ParamValue : {}", name, parameter, value);
}

}  // namespace

void LogEvent(const std::string& name) {
    Analytics::Send(name);
    Log::Info("{}", name);
}

void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    SendAndEcho(name, parameter, value);
}

void LogEvent(const std::string& name, const std::string& parameter, float value) {
    SendAndEcho(name, parameter, value);
}

// After a Request for Revive, RewardVideoImpression sends Impression with Revive. Other types use
// the placement they are given and leave the stored one alone; before any request it is X2Bonus.
void RewardVideoAd(RewardType type, RewardID placement) {
    if (type == RewardType::Request) rewardIDIP = placement;
    else Send("RewardVideoAd", NameOf(type), NameOf(placement));
}

void RewardVideoImpression() { RewardVideoAd(RewardType::Impression, rewardIDIP); }

void ButtonClick(ChannelID channel, ButtonID button) {
    Send("ChannelFollow", NameOf(channel), NameOf(button));
    Log::Info("ChanelFollow - ChannelID: {} - ButtonID: {}", NameOf(channel), NameOf(button));
}

void SkinTracking(SkinType type, int skin) {
    Log::Info("SkinTracking:   SkinType:{}   idSkin:{}", NameOf(type), skin);
    Send("SkinTracking", NameOf(type), std::to_string(skin));
}

void WeaponTracking(SkinType type, int weapon) {
    Log::Info("WeaponTracking:   WeaponType:{}   idWeapon:{}", NameOf(type), weapon);
    Send("WeaponTracking", NameOf(type), std::to_string(weapon));
}

void TrackAttributionEvent(AttributionEventToken token) {
    const std::string name(NameOf(token));
    // For first_open this reads "attribution.first_open", and sends "first_open" itself when that
    // is not set.
    const std::string text = Settings::GetString("attribution." + name, name);
    Attribution::Send(text);
    Log::Info("{}", text);
}

}  // namespace ember::AnalyticsService
