#pragma once

#include "engine/graphics/picture.h"
#include "engine/script.h"
#include "frame/profile/saved.h"

namespace ember {

class Sprite;

/// What every pause page has: resume, and the switches for music, sound effects, vibration and the colour of
/// blood. A switch's dot slides to the right when it is on. The pages of the modes derive from it too.
class PauseBase : public Component {
public:
    static void Describe(Schema<PauseBase>& schema);

    virtual void ResumeBtnClick();
    virtual void SkipLevelAdsBtnClick() {}
    virtual void HomeBtnClick() {}
    virtual void Replay() {}
    virtual void MusicButtonClick();
    virtual void SoundFXButtonClick();
    virtual void VibrateButtonClick();
    virtual void ModeBloodButtonClick();

    void SetupMusic() { Setup(Of(Setting::Music), false); }
    void SetupSoundFX() { Setup(Of(Setting::SoundFX), false); }
    void SetupVibrate() { Setup(Of(Setting::Vibrate), false); }
    void SetupModeBlood() { Setup(Of(Setting::ModeBlood), false); }
    void SetupMusicWithClick() { Setup(Of(Setting::Music), true); }
    void SetupSoundWithClick() { Setup(Of(Setting::SoundFX), true); }
    void SetupVibrateWithClick() { Setup(Of(Setting::Vibrate), true); }
    void SetupModeBloodWithClick() { Setup(Of(Setting::ModeBlood), true); }

protected:
    void OnEnable() override;
    /// After a skip by ad: this level counts as completed, and the first one not yet completed starts.
    void SkipToNextLevel();

private:
    enum class Setting { Music, SoundFX, Vibrate, ModeBlood };
    struct Switch {
        const Saved<bool>& flag;
        /// Green blood is the switch off.
        bool isInverted;
        const Ref<Sprite>& background;
        const Ref<Sprite>& dot;
    };

    Switch Of(Setting setting) const;
    /// Shows the switch as its flag is, at once or with the dot sliding over.
    void Setup(const Switch& which, bool slides) const;
    /// Turns its flag over, shows it, and answers the new value.
    bool Flip(Setting setting);

    float posXDot = 24;
    /// Seconds.
    float time = 0.05f;
    Picture offBGButtonSprite;
    Picture onBGButtonSprite;
    Picture offDotSprite;
    Picture onDotSprite;
    Ref<Sprite> bgButtonMusicImage;
    Ref<Sprite> dotButtonMusicImage;
    Ref<Sprite> bgButtonSoundFXImage;
    Ref<Sprite> dotButtonSoundFXImage;
    Ref<Sprite> bgButtonVibrateImage;
    Ref<Sprite> dotButtonVibrateImage;
    Ref<Sprite> bgButtonModeBloodImage;
    Ref<Sprite> dotButtonModeBloodImage;
};

/// The pause page of a classic level: resume, skip the level for an ad, go home, replay.
class PausePanel final : public PauseBase {
public:
    void ResumeBtnClick() override;
    void SkipLevelAdsBtnClick() override;
    void HomeBtnClick() override;
    void Replay() override;

private:
    void SkipLevel();
};

}  // namespace ember
