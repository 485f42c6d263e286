#pragma once

#include "engine/audio/sound.h"
#include "frame/profile/saved.h"
#include "frame/singleton.h"

namespace ember {

class AudioSource;

/// Short for `GameTool::AudioManager::Instance()->Shot(name)`.
void PlaySound(std::string_view name);

namespace GameTool {

/// Plays the game's sounds and its music by name, and keeps their volumes.
class AudioManager final : public SceneSingleton<AudioManager> {
public:
    /// In data `{name: …, clips: […]}`, or just the name of a clip. Only the first clip is played.
    struct Sound {
        std::string name;
        std::vector<ember::Sound> clips;
    };
    /// In data `{name: …, track: …}`, or just the name of a clip.
    struct MusicTrack {
        std::string name;
        ember::Sound track;
    };

    static constexpr Saved<float> musicVolume{"Music Volume", 1};
    static constexpr Saved<float> sfxVolume{"SFX Volume", 1};
    static constexpr Saved<bool> IsMute{"IsMute"};
    /// The real seconds within which one name sounds only once.
    static constexpr float mixBufferClearDelay = 0.05f;

    std::vector<Sound> sounds;
    std::vector<MusicTrack> tracks;
    float music_volume_max = 0.7f;

    static void Describe(Schema<AudioManager>& schema);

    /// A name that the list lacks plays nothing.
    void Shot(std::string_view name);
    void StopShot();
    /// Fades over to that track, unless it is the one last asked for; to silence, if no track has that name.
    void PlayMusic(std::string_view trackName);

    void ChangeMusicVolume(float volume);
    void ChangeSFXVolume(float volume);
    /// Despite their names, true switches off.
    void MusicOn(bool silence) { ChangeMusicVolume(silence ? 0 : 0.5f); }
    void EffectOn(bool silence) { ChangeSFXVolume(silence ? 0 : 1); }
    /// Holds or resumes all sound of the game.
    void Mute(bool value);

    /// Null when there is none.
    const Sound* GetSoundByName(std::string_view name) const;

private:
    void OnCreate() override;
    void OnFrame() override;

    Routine CrossFade(ember::Sound target);
    void SetMusicLevel(float share);

    Ref<AudioSource> sfx;
    Ref<AudioSource> music;
    std::optional<std::string> currentTrack;
    /// The names that have sounded in this window, and its age.
    std::vector<std::string> mixBuffer;
    float mixBufferAge = 0;
};

void Decode(const Data& data, AudioManager::Sound& sound);
void Decode(const Data& data, AudioManager::MusicTrack& track);

}  // namespace GameTool
}  // namespace ember
