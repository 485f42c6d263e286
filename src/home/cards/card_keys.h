#pragma once

#include <fmt/format.h>

#include "frame/profile/game_tables.h"
#include "frame/profile/saved.h"
#include "platform/preferences.h"

// What the personal shop saves, card by card.

namespace ember::CardKeys {

inline constexpr int kCards = 4;

/// The skin dealt to the card; 0 on the first card means that no hand is dealt.
inline constexpr std::string_view kSkin = "PersonalItem";
/// 1 once the card's cover is open.
inline constexpr std::string_view kOpened = "PersonalItemOpened";
/// The rewarded ads watched for the card.
inline constexpr std::string_view kValue = "PersonalItemValue";

inline int Get(std::string_view key, int card) { return Preferences::GetInt(fmt::format("{}{}", key, card)); }
inline void Set(std::string_view key, int card, int value) {
    Preferences::SetInt(fmt::format("{}{}", key, card), value);
}

/// The skin dealt to the card; 0 for none, and for a number that names no skin, as a damaged profile may
/// hold.
inline int SkinOf(int card) {
    const int skin = Get(kSkin, card);
    return skin >= 0 && skin <= GameConfig::kLastSkin ? skin : 0;
}

/// A cover has been opened once, so the hand that points at one is no longer shown.
inline constexpr Saved<bool> HasTutCard{"HasTutCard"};
inline constexpr Saved<bool> tutorialPet{"tutorialPet"};

}  // namespace ember::CardKeys
