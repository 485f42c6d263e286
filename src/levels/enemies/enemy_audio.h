#pragma once

#include "engine/audio/sound.h"
#include "engine/graphics/renderer.h"

namespace ember {

class AudioSource;
class EnemyControl;

/// A frightened enemy's trembling, and the screams of one who runs, which start once he is on screen.
class EnemyAudio final : public Component, public VisibilityListener {
public:
    Ref<EnemyControl> enemyControl;
    Ref<AudioSource> source;
    Sound EnemyScreaming;
    Sound EnemyTrembling;
    Sound EnemyTremblingNew;
    bool isOnCamVisible = false;

    static void Describe(Schema<EnemyAudio>& schema);

    void Play(bool isScream);
    void Stop();

private:
    void OnBecameVisible() override;
    void OnBecameInvisible() override { isOnCamVisible = false; }

    void StartCries();
    Routine Cry();

    static constexpr std::string_view kCries = "cries";

    bool isHasPlaySound = false;
    bool isScream = false;
};

}  // namespace ember
