/*
 * Shows the coins collected in this level as a badge that appears with the first coin and swells
 * at each gain. The count is polled from GameManager at the end of each frame.
 */
#include "levels/hud/level_coins.h"

#include "engine/animation/tween.h"
#include "engine/animation/tween_player.h"
#include "engine/graphics/label.h"
#include "levels/flow/game_manager.h"

namespace ember {
namespace {

constexpr float kSwell = 1.2f;
constexpr float kSwellSeconds = 0.08f;

}  // namespace

void LevelCoinCounter::Describe(Schema<LevelCoinCounter>& schema) {
    schema.Link("badge", &LevelCoinCounter::badge)
        .Link("label", &LevelCoinCounter::label)
        .Link("swell", &LevelCoinCounter::swell);
}

void LevelCoinCounter::OnEnable() {
    shown = 0;
    badge->SetActive(false);
}

void LevelCoinCounter::OnLateFrame() {
    const Ref<GameManager> level = GameManager::Existing();
    const int coins = level ? level->coinCollectOfLevel : 0;
    // Only a rise counts; several coins in one frame give one swell.
    if (coins <= shown) return;
    shown = coins;
    label->text = fmt::format("+{}", coins);
    badge->SetActive(true);
    TweenPlayer::RestartAll(badge);
    // A swell cut short would leave the scale above 1, so it is reset first; out and back takes
    // 0.16 s.
    Tween::StopAll(swell);
    swell->SetLocalScale(1);
    Tween::Scale(swell, kSwell, kSwellSeconds).Looped(2, Loop::Yoyo).InRealTime();
}

}  // namespace ember
