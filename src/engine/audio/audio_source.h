#pragma once

#include "engine/audio/sound.h"
#include "engine/data/schema.h"
#include "engine/scene/node.h"

namespace ember {

/// Plays one clip, and any number of one-shots over it, in real time. Disabled, it stops and stays silent.
class AudioSource final : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    /// Starts the clip from its beginning.
    void Play();
    void PlayOnce(Sound sound);
    /// These three apply to the clip and the one-shots alike.
    void Stop();
    void Pause();
    void Resume();
    /// The clip or a one-shot is under way, and this source is not paused.
    bool IsPlaying() const;

    bool CanPlay() const { return IsEnabled() && !IsDoomed() && node->IsActiveInScene(); }

    /// Putting another one here stops the old one.
    Sound clip;
    /// Anything above 1 counts as 1.
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

}  // namespace ember
