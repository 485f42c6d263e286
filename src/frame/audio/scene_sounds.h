#pragma once

#include "engine/audio/audio_source.h"
#include "engine/graphics/renderer.h"
#include "engine/script.h"

namespace ember {

/// Base of the components that look after an `AudioSource`: the one linked, or else the one on their own
/// node.
class SceneSound : public Component {
public:
    Ref<AudioSource> audioSource;

    static void Describe(Schema<SceneSound>& schema) { schema.Link("audioSource", &SceneSound::audioSource); }

private:
    void OnLoad() final;
};

/// A sound that plays only while a renderer on its node is in view and the game is not paused.
class AudioObject final : public SceneSound, public VisibilityListener {
public:
    bool isVisible = false;

    static void Describe(Schema<AudioObject>& schema) {
        schema.Include<SceneSound>().Field("isVisible", &AudioObject::isVisible);
    }

private:
    void OnEnable() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    void Play();
    void Pause() { audioSource->Pause(); }
};

/// Base of the sounds that follow one of the player's two switches.
class SwitchedSound : public SceneSound {
public:
    /// True turns the volume to `volumeValue` or to 0; false switches the source itself on or off.
    bool setSoundValue = false;
    float volumeValue = 1;

    static void Describe(Schema<SwitchedSound>& schema);

protected:
    void Switch(bool on);
};

/// Follows the music switch.
class MusicAudio final : public SwitchedSound {
    void OnEnable() override;
};

/// Follows the effects switch.
class PanAudio final : public SwitchedSound {
    void OnEnable() override;
};

}  // namespace ember
