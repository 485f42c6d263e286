#pragma once

#include <string>

#include "services/analytics/vocabulary.h"

/// Reports what the player does.
namespace ember::AnalyticsService {

void LogEvent(const std::string& name);
void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);
void LogEvent(const std::string& name, const std::string& parameter, float value);

/// A `Request` sends nothing; it names the placement for the next `RewardVideoImpression`.
void RewardVideoAd(RewardType type, RewardID placement);
void RewardVideoImpression();
void ButtonClick(ChannelID channel, ButtonID button);
void SkinTracking(SkinType type, int skin);
void WeaponTracking(SkinType type, int weapon);
void TrackAttributionEvent(AttributionEventToken token);
/// Marks where an offer comes into view, which is not reported.
inline void AdsDisplay(RewardID, ChannelID) {}

}  // namespace ember::AnalyticsService
