/*
 * Ties audio sources in a scene to visibility, pausing and the player's switches. `OnLoad` settles
 * which source is meant, and the other methods use it without a check. Listeners are registered on
 * each enable and lapse on disable.
 */
#include "frame/audio/scene_sounds.h"

#include "frame/audio/audio_manager.h"
#include "frame/events.h"
#include "frame/profile/game_config.h"

namespace ember {

using GameTool::AudioManager;

void SceneSound::OnLoad() {
    if (!audioSource) audioSource = node->Get<AudioSource>();
    if (!audioSource) throw Fault("there is no AudioSource for {}", Path());
}

void AudioObject::OnEnable() {
    ListenWhileEnabled(this, EventID::PauseGame, &AudioObject::Pause);
    ListenWhileEnabled(this, EventID::ContinueGame, &AudioObject::Play);
}

void AudioObject::OnBecameVisible() {
    // Set before `Play`, which does nothing while the flag is false.
    isVisible = true;
    Play();
}

void AudioObject::OnBecameInvisible() {
    isVisible = false;
    Pause();
}

void AudioObject::Play() {
    // `ContinueGame` reaches objects out of view too, so visibility is checked here and not just
    // by the caller.
    if (isVisible && AudioManager::sfxVolume == 1) audioSource->Play();
}

void SwitchedSound::Describe(Schema<SwitchedSound>& schema) {
    schema.Include<SceneSound>()
        .Field("setSoundValue", &SwitchedSound::setSoundValue)
        .Field("volumeValue", &SwitchedSound::volumeValue);
}

void SwitchedSound::Switch(bool on) {
    if (setSoundValue) audioSource->volume = on ? volumeValue : 0;
    else audioSource->SetEnabled(on);
}

void MusicAudio::OnEnable() {
    ListenWhileEnabled(this, EventID::SetMusic, &MusicAudio::Switch);
    Switch(GameConfig::UseMusic);
}

void PanAudio::OnEnable() {
    ListenWhileEnabled(this, EventID::SetSound, &PanAudio::Switch);
    // The event tells only of later changes, so the present state is applied by hand.
    Switch(AudioManager::sfxVolume > 0);
}

}  // namespace ember
