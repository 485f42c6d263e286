/*
 * Plays a frightened enemy's sounds. Trembling loops at once, on screen or not, while screams wait
 * until the enemy is visible and then repeat in the Cry routine until he dies or Stop is called.
 */
#include "levels/enemies/enemy_audio.h"

#include "engine/audio/audio_source.h"
#include "levels/enemies/enemy_control.h"

namespace ember {

void EnemyAudio::Describe(Schema<EnemyAudio>& schema) {
    schema.Link("enemyControl", &EnemyAudio::enemyControl)
        .Link("source", &EnemyAudio::source)
        .Field("EnemyScreaming", &EnemyAudio::EnemyScreaming)
        .Field("EnemyTrembling", &EnemyAudio::EnemyTrembling)
        .Field("EnemyTremblingNew", &EnemyAudio::EnemyTremblingNew);
}

void EnemyAudio::Play(bool scream) {
    isScream = scream;
    if (!scream) {
        source->clip = EnemyTremblingNew;
        source->loop = true;
        source->Play();
    } else if (isOnCamVisible) {
        StartCries();
    }
}

void EnemyAudio::OnBecameVisible() {
    isOnCamVisible = true;
    if (isScream) StartCries();
}

void EnemyAudio::StartCries() {
    // The flag is never cleared, so coming back on screen cannot start a second Cry beside the
    // first.
    if (std::exchange(isHasPlaySound, true)) return;
    Start(kCries, Cry());
}

Routine EnemyAudio::Cry() {
    while (!enemyControl->hadDead()) {
        source->PlayOnce(isScream ? EnemyScreaming : EnemyTrembling);
        co_await GameSeconds(Random().Range(2, 4));
    }
}

void EnemyAudio::Stop() {
    source->Stop();
    // EnemyControl::Die calls this before it marks the enemy dead, so the loop in Cry has to be
    // cancelled here.
    StopRoutines();
}

}  // namespace ember
