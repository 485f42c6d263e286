/*
 * Checks AudioSource and Audio against short WAV files that the tests write themselves. AudioTest
 * launches the engine without a speaker and measures in frames how long a source goes on playing.
 * SpeakerTest launches it again with SDL writing to a file, and looks for sample levels in the
 * mix. The clip "tune" lasts 0.5 s at level 8000 and "blip" 0.1 s at level 1000, so lengths and
 * levels tell them apart.
 */
#include <cstring>
#include <thread>

#include "engine/audio/audio_source.h"
#include "playtest/temp_folder.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using namespace testing;

constexpr int kRate = 32000;

std::string Bytes(std::uint32_t number, int count = 4) {
    std::string bytes;
    // The lowest byte comes first, as WAV files need: 8000 in two bytes is 0x40, 0x1f.
    for (; count > 0; --count, number >>= 8) bytes += static_cast<char>(number);
    return bytes;
}

/// Every sample has the same level, so that a mix shows what went into it.
std::string FlatWav(double seconds, int level) {
    std::string samples;
    for (int i = 0; i < std::lround(seconds * kRate); ++i) samples += Bytes(level, 2);
    // In order: PCM, one channel, samples per second, bytes per second, bytes per sample frame,
    // bits per sample.
    const std::string format =
        Bytes(1, 2) + Bytes(1, 2) + Bytes(kRate) + Bytes(kRate * 2) + Bytes(2, 2) + Bytes(16, 2);
    const std::string body = "WAVEfmt " + Bytes(16) + format + "data" + Bytes(samples.size()) + samples;
    return "RIFF" + Bytes(body.size()) + body;
}

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        // The files must be there before the launch, which builds a source that loads "tune".
        folder.Write("sounds/tune.wav", FlatWav(0.5, 8000));
        folder.Write("sounds/blip.wav", FlatWav(0.1, 1000));
        Launch(false);
    }

    void Launch(bool useSpeaker) {
        // A new engine replaces the one before, so the source has to be built again.
        engine.emplace(EngineOptions{.assetFolders = {InSources("tests/fixtures"), folder.Path()},
                                     .useSpeaker = useSpeaker});
        source = Build("Radio: {AudioSource: {clip: tune, playOnEnable: true}}")->Get<AudioSource>();
    }
    /// Runs until the source falls silent, for 3 s at most.
    double SecondsLeft() {
        int frames = 0;
        for (; source->IsPlaying() && frames < 180; ++frames) Step();
        return frames * kFrameTime;
    }
    static auto About(double seconds) { return DoubleNear(seconds, 1.5 * kFrameTime); }

    TempFolder folder;
    Ref<AudioSource> source;
};

TEST_F(AudioTest, ABadSoundStopsTheLoad) {
    // The header takes 44 bytes and promises 6400 bytes of samples, of which only 56 are left.
    folder.Write("sounds/cut.wav", FlatWav(0.1, 1).substr(0, 100));
    folder.Write("sounds/text.wav", "not a sound");
    for (const std::string name : {"missing", "cut", "text"}) {
        EXPECT_THAT(LoadError("A: {AudioSource: {clip: " + name + "}}"),
                    AllOf(HasSubstr("test.yaml:1"), HasSubstr("'" + name + "'")));
    }
}

TEST_F(AudioTest, AClipLastsItsLengthInRealTimeAndPlayRestartsIt) {
    Time::SetScale(0);
    RunFor(0.3);
    source->Play();
    // Without the restart only 0.2 s would remain.
    EXPECT_THAT(SecondsLeft(), About(0.5));
    EXPECT_THAT(Audio::Played(), ElementsAre("tune", "tune"));
}

TEST_F(AudioTest, LoopingCanChangeWhileItPlaysAndLeavesOneShotsAlone) {
    RunFor(0.3);
    source->loop = true;
    RunFor(1.9);
    source->loop = false;
    // After 2.2 s the clip is 0.2 s into its fifth round, which it then plays to the end.
    EXPECT_THAT(SecondsLeft(), About(0.3));

    source->loop = true;
    source->PlayOnce(Sound::Named("blip"));
    EXPECT_THAT(SecondsLeft(), About(0.1));
}

TEST_F(AudioTest, PausesHoldTheClipWhereItIs) {
    RunFor(0.2);
    source->Pause();
    RunFor(1);
    EXPECT_FALSE(source->IsPlaying());
    source->Resume();

    Audio::SetPaused(true);
    // A one-shot given during the pause is not kept for later, or 0.5 s would remain instead of
    // the clip's 0.3 s.
    source->PlayOnce(Sound::Named("tune"));
    RunFor(1);
    Audio::SetPaused(false);
    EXPECT_THAT(SecondsLeft(), About(0.3));
}

TEST_F(AudioTest, StopsWhenToldOrDisabledOrGivenAnotherClip) {
    source->clip = Sound::Named("blip");
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->PlayOnce(Sound::Named("tune"));
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());

    source->PlayOnce(Sound::Named("tune"));
    source->SetEnabled(false);
    source->PlayOnce(Sound::Named("tune"));
    source->SetEnabled(true);
    // Enabling plays the clip, now "blip", afresh. Had either one-shot of "tune" survived, the
    // sound would last longer.
    EXPECT_THAT(SecondsLeft(), About(0.1));

    source->Play();
    source->node->Destroy();
    Step(2);
}

TEST_F(AudioTest, GoesOnWithoutASoundDevice) {
    setenv("SDL_AUDIODRIVER", "none", true);
    // The capture must begin before the launch, which logs the line expected below.
    Log::Capture log;
    Launch(true);
    EXPECT_THAT(SecondsLeft(), About(0.5));
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("without sound")));
}

/// SDL's disk driver writes the mix to a file. Frames take no time here, so the device alone sets the pace.
class SpeakerTest : public AudioTest {
protected:
    SpeakerTest() {
        // The base constructor has already launched without a speaker. The variables must be set
        // before this second launch, which opens the device.
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", (folder.Path() / "mix").c_str(), true);
        Launch(true);
    }

    std::vector<std::int16_t> Mix() const {
        const std::string bytes = folder.Read("mix");
        const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.data());
        return {samples, samples + bytes.size() / 2};
    }
    /// Runs until the mix has gained that many samples of that level.
    bool Hears(int level, int count = 1000) {
        // Only samples written from now on count, so a level heard earlier cannot satisfy the
        // call.
        const size_t start = Mix().size();
        for (int tries = 0; tries < 2000; ++tries) {
            engine->Step(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const std::vector<std::int16_t> mix = Mix();
            if (std::count(mix.begin() + start, mix.end(), level) >= count) return true;
        }
        return false;
    }
};

TEST_F(SpeakerTest, MixesLoopsAndOneShotsAtTheirVolumes) {
    source->loop = true;
    source->volume = 7;
    Audio::SetVolume(0.5f);
    // Volume 7 counts as 1, so the level is 8000 * 0.5. Asking for 0.6 s of it takes the clip past
    // its end at 0.5 s and proves the loop.
    ASSERT_TRUE(Hears(4000, kRate * 0.6));

    source->PlayOnce(Sound::Named("blip"));
    // The blip adds 1000 * 0.5. Waiting for 8000 more samples of the tune alone makes sure that
    // the blip is over before its samples are counted.
    ASSERT_TRUE(Hears(4500) && Hears(4000, 8000));
    EXPECT_EQ(std::ranges::count(Mix(), 4500), kRate / 10);

    Audio::SetPaused(true);
    ASSERT_TRUE(Hears(0));
    Audio::SetPaused(false);
    source->volume = 0.25f;
    // 8000 * 0.25 * 0.5 is 1000.
    ASSERT_TRUE(Hears(1000));
    EXPECT_THAT(Mix(), Contains(AllOf(Gt(2000), Lt(3000)))) << "a new volume is eased in";
    source->Stop();
    EXPECT_TRUE(Hears(0));
}

}  // namespace
}  // namespace ember
