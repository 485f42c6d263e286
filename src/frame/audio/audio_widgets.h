#pragma once

#include "engine/script.h"

namespace ember {

/// Makes the slider on its node show the saved volume of the music or of the effects.
class SliderAudio final : public Component {
public:
    bool isMusic = false;

    static void Describe(Schema<SliderAudio>& schema) { schema.Field("isMusic", &SliderAudio::isMusic); }

private:
    void OnEnable() override;
};

/// Gives the button on its node its click, and makes a toggle there show on for silence.
class ButtonSound final : public Component {
public:
    /// What the toggle stands for: the music, all sound or vibration; otherwise the effects.
    bool isMusic = false;
    bool isAll = false;
    bool isVibrate = false;

    static void Describe(Schema<ButtonSound>& schema);

    /// A vibration toggle may be bound to it; it changes nothing.
    void VibrateOn(bool) {}

private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace ember
