/*
 * Checks the game's sound layer: the manager that plays effects and music, the components that tie
 * sounds to objects and widgets, and vibration. What was played is read from the records of Audio
 * and Haptics, while volumes are read from the sources themselves. The manager is made from its
 * template for each test. Settings reach the other parts through saved preferences, GameConfig and
 * posted events, so several tests set these before building the nodes that read them.
 */
#include "engine/audio/audio_source.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "frame/audio/audio_manager.h"
#include "frame/audio/vibration.h"
#include "frame/events.h"
#include "frame/figures/animation_names.h"
#include "frame/figures/weapon.h"
#include "frame/profile/game_config.h"
#include "support/game_test.h"

namespace ember {
namespace {

using GameTool::AudioManager;
using testing::ElementsAre;

struct AudioManagerTest : GameTest {
    static Ref<AudioManager> Make() { return Template("AudioManager").Instantiate()->Get<AudioManager>(); }
    // The last source below the manager's node carries the music; effects use the one on the node
    // itself. Looked up at each call, so it stays right after `manager` is replaced.
    AudioSource& Music() { return *manager->node->GetAllBelow<AudioSource>().back(); }

    Ref<AudioManager> manager = Make();
};

TEST_F(AudioManagerTest, ANameSoundsOnceInAWindow) {
    // An unknown name is passed over without a fault.
    for (const auto name : {"Diamon", "Diamon", "Click", "nothing", "Diamon"}) PlaySound(name);
    driver.Step();
    // Still silent: the window outlasts a single frame. It has passed after 0.07 seconds more,
    // although game time stands still, so it is measured in real time.
    PlaySound("Diamon");
    Time::SetScale(0);
    driver.Wait(0.07);
    PlaySound("Diamon");
    EXPECT_THAT(Audio::Played(), ElementsAre("Diamon", "Click", "Diamon"));
}

TEST_F(AudioManagerTest, KnowsTheSoundsOfEveryWeapon) {
    // Goes through each default weapon with each attack, so a new weapon or swing without a sound
    // in the template fails here with the sound's name.
    for (const int id : GameConfig::skinWeaponDefaults) {
        const Weapon weapon(id);
        for (const auto swing : CharacterState::Attack) {
            for (const auto name :
                 {weapon.AttackSound(swing), weapon.DuelSound(swing), weapon.SlideSound()}) {
                EXPECT_TRUE(manager->GetSoundByName(name)) << name;
            }
        }
    }
}

TEST_F(AudioManagerTest, MusicFadesOverInRealTime) {
    Time::SetScale(0);
    manager->PlayMusic("BG");
    driver.Wait(0.4);
    // The same track again: it neither fades nor starts over, and so is recorded once.
    manager->PlayMusic("BG");
    EXPECT_FLOAT_EQ(Music().volume, 0.7f);
    EXPECT_TRUE(Music().loop);

    manager->PlayMusic("BGArenaNew");
    driver.Wait(0.15);
    // During the change the old clip is still on the source, sinking to about 0.105; the new clip
    // comes in afterwards and has reached 0.7 by the next check.
    EXPECT_EQ(Music().clip.Name(), "BG");
    EXPECT_NEAR(Music().volume, 0.15 * 0.7, 0.02);
    driver.Wait(0.6);
    EXPECT_FLOAT_EQ(Music().volume, 0.7f);

    // The middle entry asks again for the track that was on last, after the music has gone silent,
    // and that doesn't bring it back.
    for (const auto name : {"", "BGArenaNew", "Null"}) {
        manager->PlayMusic(name);
        driver.Wait(0.4);
        EXPECT_FALSE(Music().IsPlaying()) << name;
    }
    EXPECT_THAT(Audio::Played(), ElementsAre("BG", "BGArenaNew"));
}

TEST_F(AudioManagerTest, VolumesAreSavedAndHoldAtTheNextLaunch) {
    EXPECT_EQ(Preferences::GetFloat("SFX Volume"), 1);
    // The argument means silence, not sound: true takes the effects to 0, while false leaves the
    // music at 0.35, half of the full 0.7.
    manager->MusicOn(false);
    manager->EffectOn(true);
    manager->Mute(true);
    driver.Restart();
    // A restart begins a new world, so the manager has to be made again before its sources can be
    // read.
    manager = Make();
    EXPECT_FLOAT_EQ(Music().volume, 0.35f);
    EXPECT_EQ(manager->node->Get<AudioSource>()->volume, 0);
    EXPECT_TRUE(Audio::IsPaused());
}

TEST_F(AudioManagerTest, APositionalSoundPlaysOnlyInViewUnpausedAndAtFullVolume) {
    const Ref<Node> saw =
        Build("saw: {size: 1, Mesh: {}, AudioSource: {clip: SawSpin, loop: true}, AudioObject: {}}");
    const auto isPlaying = [&] {
        // Gives the component frames in which to react to the event or the move before the source
        // is read.
        driver.Step(2);
        return saw->Get<AudioSource>()->IsPlaying();
    };
    EXPECT_TRUE(isPlaying());
    PostEvent(nullptr, EventID::PauseGame);
    EXPECT_FALSE(isPlaying());
    PostEvent(nullptr, EventID::ContinueGame);
    EXPECT_TRUE(isPlaying());
    saw->SetPosition({100, 0});
    EXPECT_FALSE(isPlaying());
    // Continuing must not start a sound that is out of view.
    PostEvent(nullptr, EventID::ContinueGame);
    EXPECT_FALSE(isPlaying());
    manager->ChangeSFXVolume(0.8f);
    saw->SetPosition({});
    // Back in view and not paused, so the volume below 1 is the one reason left for silence.
    EXPECT_FALSE(isPlaying());
}

TEST_F(AudioManagerTest, SceneSoundsFollowTheirSwitches) {
    // Has to come before Build, because MusicAudio takes the setting when it is created; later
    // changes reach it as events.
    GameConfig::UseMusic = false;
    Build(
        "{tune: {AudioSource: {}, MusicAudio: {}}, hum: {AudioSource: {}, PanAudio: {setSoundValue: true, "
        "volumeValue: 0.5}}}");
    EXPECT_FALSE(Named<AudioSource>("tune")->IsEnabled());
    EXPECT_EQ(Named<AudioSource>("hum")->volume, 0.5f);
    PostEvent(nullptr, EventID::SetMusic, true);
    PostEvent(nullptr, EventID::SetSound, false);
    EXPECT_TRUE(Named<AudioSource>("tune")->IsEnabled());
    EXPECT_EQ(Named<AudioSource>("hum")->volume, 0);
}

TEST_F(AudioManagerTest, WidgetsShowTheSavedSettingsAndButtonsClick) {
    manager->ChangeMusicVolume(0.25f);
    // True silences the effects, and the toggle below shows that as on.
    manager->EffectOn(true);
    Build(R"(
slider: {Slider: {}, SliderAudio: {isMusic: true}}
effects: {Toggle: {}, ButtonSound: {}}
all: {Toggle: {isOn: true}, ButtonSound: {isAll: true}}
button: {Button: {}, ButtonSound: {}}
)");
    EXPECT_EQ(Named<Slider>("slider")->value, 0.25f);
    EXPECT_TRUE(Named<Toggle>("effects")->isOn);
    // The text sets this toggle on, so finding it off proves that the saved setting was put in its
    // place.
    EXPECT_FALSE(Named<Toggle>("all")->isOn);
    Named<Button>("button")->onClick.Raise();
    EXPECT_THAT(Audio::Played(), ElementsAre("button"));
}

TEST_F(AudioManagerTest, VibratesOnlyWhileThePlayerAllowsIt) {
    Vibration::Vibrate(Vibration::Success);
    GameConfig::UseVibrate = false;
    Vibration::Vibrate(Vibration::Failure);
    EXPECT_THAT(Haptics::Played(), ElementsAre(HapticKind::Success));
}

}  // namespace
}  // namespace ember
