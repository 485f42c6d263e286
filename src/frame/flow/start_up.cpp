/*
 * Takes the player from the start gate through the splash to the first scene of play.
 * APlayerFilter loads the splash scene unless the device's language or region is restricted.
 * splControl then unlocks the first skin and weapon, waits, and leads to the story on a first
 * launch or to a level on later ones. The saved LoadedGame tells these launches apart.
 */
#include "frame/flow/start_up.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "frame/audio/audio_manager.h"
#include "frame/flow/direct_loaders.h"
#include "frame/flow/scene_mgr.h"
#include "frame/profile/game_config.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "services/analytics/analytics_service.h"
#include "services/api.h"

namespace ember {
namespace AFramework {

void APlayerFilter::Describe(Schema<APlayerFilter>& schema) {
    schema.Field("RestrictLanguages", &APlayerFilter::RestrictLanguages)
        .Field("RestrictRegions", &APlayerFilter::RestrictRegions)
        .Field("RestrictRegionsByIP", &APlayerFilter::RestrictRegionsByIP);
}

Routine APlayerFilter::Admit() {
    // A restricted device stays at the gate, as the routine ends without loading a scene.
    if (IsRestricted()) co_return;

    const std::string IPSite = Settings::GetString("IPSite");
    if (!RestrictRegionsByIP.empty() && !IPSite.empty() && Device::IsOnline()) {
        HttpOptions options;
        options.timeoutSeconds = 3;
        const auto request = Http::Fetch(IPSite, options);
        // The reply is awaited but not read, so the request only puts off the splash.
        co_await request->Done();
    }
    Scenes::Load(kSplashBuildIndex);
}

bool APlayerFilter::IsRestricted() const {
    const auto isHere = [](const std::string& region) {
        // A match anywhere in the region text is enough: "zh-cn" matches both "cn" and "zh". Case
        // counts.
        return Device::Region().find(region) != std::string::npos;
    };
    return std::ranges::count(RestrictLanguages, Device::Language()) > 0 ||
           std::ranges::any_of(RestrictRegions, isHere);
}

}  // namespace AFramework

void splControl::OnStart() {
    GameConfig::UnlockSkin(0);
    GameConfig::UnlockWeapon(0);
    Start(Launch());
}

Routine splControl::Launch() {
    // With 4 as the unlocked level, level 5 is the one to play.
    GameConfig::CurrentLevel = GameConfig::GetlevelUnlock() + 1;
    AnalyticsService::LogEvent("StartSPL");
    const bool isFirstLaunch = LoadedGame == 0;
    if (isFirstLaunch) {
        LoadedGame = 1;
        AnalyticsService::LogEvent("StartSPL_Only");
    } else {
        GameTool::AudioManager::Instance()->PlayMusic("BG");
    }

    co_await RealSeconds(kSeconds);
    Start(ATT());
    if (isFirstLaunch) SceneMgr::Instance()->LoadSceneStory();
    else Resume();
}

void splControl::Resume() {
    // A first launch leaves through the story and does not get here, so the step from 1 to 2, and
    // its event, belong to a later launch and happen once.
    if (LoadedGame == 1) {
        LoadedGame = 2;
        AnalyticsService::LogEvent("EndSPL_Only");
    }
    AnalyticsService::LogEvent("EndSPL");

    const auto play = [](bool) { SceneMgr::Instance()->LoadSceneLevel(GameConfig::CurrentLevel); };
    const Ref<API> api = API::Instance();
    // For current level 5, the ad comes up only when LevelShowInter is 4. The level then loads
    // from the callback, whatever value that is given.
    if (api->gameRemote.LevelShowInter == GameConfig::CurrentLevel - 1) api->ShowFull({this, play});
    else play(false);
}

Routine splControl::ATT() {
    IsOSReady();
    co_return;
}

bool splControl::IsOSReady() {
    isChecked = true;
    return _isOSready;
}

}  // namespace ember
