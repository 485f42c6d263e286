#pragma once

#include "engine/core/callback.h"
#include "services/analytics/vocabulary.h"

namespace ember {

/// Trades a rewarded ad for something, and reports the offer's steps to analytics as its placement wants
/// them. Exactly one of the two is called, unless its owner is gone by then.
///
///     OfferReward(RewardID::LiveInHome, {this, [] { GameConfig::Heart += 2; }});
void OfferReward(RewardID placement, const Callback<>& grant, const Callback<>& onCancel = {});

}  // namespace ember
