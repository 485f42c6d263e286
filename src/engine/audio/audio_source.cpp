/*
 * Turns calls on a source into changes to the voices that Audio holds; the source itself keeps no
 * record of what plays.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"

namespace ember {

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    // Clearing the old clip voice first keeps a clip from overlapping itself, while one-shots play
    // on. It goes even when no new one can start.
    Audio::Get().StopWhere([&](const Audio::Voice& voice) { return voice.source == this && voice.isClip; });
    if (clip && CanPlay()) Audio::Get().Start({.source = this, .sound = clip, .isClip = true});
}

void AudioSource::PlayOnce(Sound sound) {
    if (sound && CanPlay()) Audio::Get().Start({.source = this, .sound = sound});
}

void AudioSource::Stop() {
    Audio::Get().StopWhere([&](const Audio::Voice& voice) { return voice.source == this; });
}

// Marks just the voices that exist now; one started later is not paused.
void AudioSource::Pause() { Audio::Get().SetPausedFor(this, true); }

void AudioSource::Resume() { Audio::Get().SetPausedFor(this, false); }

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(Audio::Get().voices, [&](const Audio::Voice& voice) {
        // Abandoned voices are ruled out here because they stay listed until the next sweep.
        return voice.source.Get() == this && !voice.isPaused && !voice.IsAbandoned();
    });
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

}  // namespace ember
