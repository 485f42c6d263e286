/*
 * Plays sounds and music by name through two audio sources on the manager's node, one for effects
 * and one for music. Entries decoded from data fill `sounds` and `tracks`, which the calls search
 * by name. `OnCreate` must have set up both sources before a sound, track or volume is asked for.
 * Volumes and the mute flag are saved values, applied again at creation, and `OnFrame` ages the
 * window that keeps a name from sounding twice at once.
 */
#include "frame/audio/audio_manager.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"

namespace ember {

void PlaySound(std::string_view name) { GameTool::AudioManager::Instance()->Shot(name); }

namespace GameTool {
namespace {

constexpr float kFadeSeconds = 0.3f;

/// An entry's name, and the data of what it plays.
std::pair<std::string, Data> ReadEntry(const Data& data, std::string_view clipKey) {
    // A bare name serves as both parts: the text "click" gives an entry named "click" whose clip
    // is read from that same text.
    if (data.IsScalar()) return {data.Text(), data};
    data.AllowOnly({"name", clipKey});
    return {data.Require("name").Text(), data[clipKey]};
}

}  // namespace

void Decode(const Data& data, AudioManager::Sound& sound) {
    const auto [name, clips] = ReadEntry(data, "clips");
    // Replaces the whole entry, so clips from an earlier decode are gone before the new ones are
    // appended.
    sound = {name};
    for (const Data& clip : clips.OneOrMany()) sound.clips.push_back(clip.As<Sound>());
}

void Decode(const Data& data, AudioManager::MusicTrack& track) {
    const auto [name, clip] = ReadEntry(data, "track");
    track = {name, clip.As<Sound>()};
}

void AudioManager::Describe(Schema<AudioManager>& schema) {
    schema.Field("sounds", &AudioManager::sounds)
        .Field("tracks", &AudioManager::tracks)
        .Field("music_volume_max", &AudioManager::music_volume_max)
        .Operation("Shot", &AudioManager::Shot)
        .Operation("StopShot", &AudioManager::StopShot)
        .Operation("PlayMusic", &AudioManager::PlayMusic)
        .Operation("ChangeMusicVolume", &AudioManager::ChangeMusicVolume)
        .Operation("ChangeSFXVolume", &AudioManager::ChangeSFXVolume)
        .Operation("MusicOn", &AudioManager::MusicOn)
        .Operation("EffectOn", &AudioManager::EffectOn)
        .Operation("Mute", &AudioManager::Mute);
}

void AudioManager::Shot(std::string_view name) {
    const Sound* sound = GetSoundByName(name);
    // Unknown names, entries without clips and names already heard in this window end here, before
    // anything is recorded or played.
    if (!sound || sound->clips.empty() || std::ranges::count(mixBuffer, name) > 0) return;
    mixBuffer.emplace_back(name);
    sfx->PlayOnce(sound->clips.front());
}

void AudioManager::StopShot() { sfx->Stop(); }

void AudioManager::PlayMusic(std::string_view trackName) {
    // Before the first named request `currentTrack` holds no value and equals no name, so that
    // request goes through.
    if (currentTrack == trackName) return;
    if (!trackName.empty()) currentTrack = trackName;
    const auto entry = std::ranges::find(tracks, trackName, &MusicTrack::name);
    // An unknown or empty name gives an empty sound, which `CrossFade` takes as a request for
    // silence.
    Start(CrossFade(entry == tracks.end() ? ember::Sound() : entry->track));
}

void AudioManager::ChangeMusicVolume(float volume) {
    musicVolume = volume;
    SetMusicLevel(1);
}

void AudioManager::ChangeSFXVolume(float volume) {
    sfxVolume = volume;
    sfx->volume = volume;
}

void AudioManager::Mute(bool value) {
    Audio::SetPaused(value);
    IsMute = value;
}

const AudioManager::Sound* AudioManager::GetSoundByName(std::string_view name) const {
    const auto sound = std::ranges::find(sounds, name, &Sound::name);
    // The result points into `sounds`, so it must not be kept across a change to that list.
    return sound == sounds.end() ? nullptr : &*sound;
}

void AudioManager::OnCreate() {
    if (!CheckInstance()) return;
    sfx = node->Get<AudioSource>();
    // The effects source is looked up before the music source is added; the other way round, the
    // lookup could find the music's source and both would share one.
    if (!sfx) sfx = node->Add<AudioSource>();
    music = node->Add<AudioSource>();
    ChangeMusicVolume(musicVolume);
    ChangeSFXVolume(sfxVolume);
    Audio::SetPaused(IsMute);
}

void AudioManager::OnFrame() {
    // One age serves all names and runs on even while nothing sounds; once it reaches the delay,
    // all names are free again together.
    mixBufferAge += Time::RealDelta();
    if (mixBufferAge < mixBufferClearDelay) return;
    mixBuffer.clear();
    mixBufferAge = 0;
}

// The seconds of a fade double as its level, so both halves stay under a third of the full volume.
Routine AudioManager::CrossFade(ember::Sound target) {
    // With no clip to fade out, `left` starts at 0 and the new one begins at once.
    for (float left = music->clip ? kFadeSeconds : 0; left > 0; left -= Time::RealDelta()) {
        SetMusicLevel(left);
        co_await NextFrame();
    }
    music->clip = target;
    if (!target) {
        music->Stop();
        co_return;
    }
    if (!music->IsPlaying()) music->Play();
    for (float passed = 0; passed < kFadeSeconds; passed += Time::RealDelta()) {
        SetMusicLevel(passed);
        co_await NextFrame();
    }
    // The loop ends with the level still below 0.3, so the full level is set here.
    SetMusicLevel(1);
    music->loop = true;
}

// With a music volume of 0.5 and a maximum of 0.7, share 1 gives 0.35 and share 0.3 gives 0.105.
void AudioManager::SetMusicLevel(float share) { music->volume = share * musicVolume * music_volume_max; }

}  // namespace GameTool
}  // namespace ember
