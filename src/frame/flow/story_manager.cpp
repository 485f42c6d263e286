/*
 * Shows the opening story and then loads the next level, either when the timeline stops or when
 * the player skips. Both ways meet in Continue, which starts the music, works out the level from
 * the saved progress and hands it to SceneMgr.
 */
#include "frame/flow/story_manager.h"

#include "engine/animation/timeline.h"
#include "frame/audio/audio_manager.h"
#include "frame/flow/scene_mgr.h"
#include "frame/profile/game_config.h"
#include "services/analytics/analytics_service.h"

namespace ember {
namespace {

constexpr float kSecondsBeforeSkip = 5;

}  // namespace

void StoryManager::Describe(Schema<StoryManager>& schema) {
    schema.Link("btnSkip", &StoryManager::btnSkip)
        .Link("timeline", &StoryManager::timeline)
        .Operation("Skip", &StoryManager::Skip);
}

void StoryManager::Skip() {
    if (SceneMgr::Instance()->isLoading) return;
    // Taken off first, so that the timeline's stop cannot run Continue a second time and ask for
    // the level again.
    timeline->stopped.Remove(this);
    AnalyticsService::LogEvent("story_skip");
    Continue();
}

void StoryManager::OnCreate() {
    timeline->stopped.Add({this, &StoryManager::Continue});
    btnSkip->SetActive(false);
}

void StoryManager::OnEnable() {
    Delay(kSecondsBeforeSkip, [this] { btnSkip->SetActive(true); });
}

void StoryManager::OnStart() { AnalyticsService::LogEvent("story_start"); }

void StoryManager::Continue() {
    GameTool::AudioManager::Instance()->PlayMusic("BG");
    GameConfig::CurrentLevel = GameConfig::GetlevelUnlock() + 1;
    AnalyticsService::LogEvent("story_end");
    SceneMgr::Instance()->LoadSceneLevel(GameConfig::CurrentLevel);
}

}  // namespace ember
