/*
 * Chooses by chance what a try popup shows, and starts the trial of it. Each draw reads ownership
 * at the moment of the call and keeps nothing, so the caller holds on to the pair and passes it to
 * Wear.
 */
#include "home/offers/try_look.h"

#include <vector>

#include "frame/chance.h"
#include "frame/profile/game_config.h"
#include "home/catalogue/catalogue.h"
#include "services/analytics/analytics_service.h"

namespace ember::TryLook {

using namespace GameConfig;

std::optional<int> DrawLockedSkin() {
    std::vector<int> locked;
    std::ranges::copy_if(skinPremiumDefaults, std::back_inserter(locked),
                         [](int id) { return !IsUnlockedSkin(id); });
    if (locked.empty()) {
        // Reached only when no skin of the premium list is locked; the ids run from 0 to skinCount
        // - 1.
        for (int id = 0; id < skinCount; ++id) {
            if (!IsUnlockedSkin(id)) locked.push_back(id);
        }
    }
    if (locked.empty()) return std::nullopt;
    return Utils::GetRandom(locked);
}

void Wear(int skin, int weapon) {
    AnalyticsService::SkinTracking(SkinType::TrySkinPopup, skin);
    AnalyticsService::SkinTracking(SkinType::Use, skin);
    AnalyticsService::WeaponTracking(SkinType::TrySkinPopup, weapon);
    AnalyticsService::WeaponTracking(SkinType::Use, weapon);
    Catalogue::StartPairTrial(skin, weapon);
}

int DrawLockedWeapon() {
    std::vector<int> locked;
    std::ranges::copy_if(skinWeaponDefaults, std::back_inserter(locked),
                         [](int id) { return !IsUnlockedWeapon(id); });
    // The held weapon stands in when none is locked, so a caller cannot take the result as locked.
    return locked.empty() ? SelectedWeapon.Get() : Utils::GetRandom(locked);
}

}  // namespace ember::TryLook
