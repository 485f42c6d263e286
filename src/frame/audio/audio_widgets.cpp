/*
 * Brings sliders and toggles in line with the saved audio settings each time they are enabled, and
 * makes a button play its click. Nothing is saved here.
 */
#include "frame/audio/audio_widgets.h"

#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "frame/audio/audio_manager.h"

namespace ember {
namespace {

using GameTool::AudioManager;

float SavedVolume(bool ofMusic) { return ofMusic ? AudioManager::musicVolume : AudioManager::sfxVolume; }

}  // namespace

void SliderAudio::OnEnable() {
    if (const Ref<Slider> slider = node->Get<Slider>()) slider->value = SavedVolume(isMusic);
}

void ButtonSound::Describe(Schema<ButtonSound>& schema) {
    schema.Field("isMusic", &ButtonSound::isMusic)
        .Field("isAll", &ButtonSound::isAll)
        .Field("isVibrate", &ButtonSound::isVibrate)
        .Operation("VibrateOn", &ButtonSound::VibrateOn);
}

void ButtonSound::OnCreate() {
    if (const Ref<Button> button = node->Get<Button>())
        button->onClick.Add({this, [] { PlaySound("button"); }});
}

void ButtonSound::OnEnable() {
    const Ref<Toggle> toggle = node->Get<Toggle>();
    // Writes the field instead of calling `SetOn`, so showing the state raises no `onChange`.
    // `isAll` outranks `isMusic`; a saved volume of 0 shows on, 0.5 shows off.
    if (toggle && !isVibrate) toggle->isOn = isAll ? AudioManager::IsMute.Get() : SavedVolume(isMusic) == 0;
}

}  // namespace ember
