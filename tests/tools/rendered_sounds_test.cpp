/*
 * Measures the sounds that the build has rendered, and holds them to limits of loudness, peak,
 * length and size. The recipes come from the sources and their names lead to the WAV files in the
 * build folder, so the sounds must be rendered before these tests run. One recipe is also rendered
 * afresh and compared with its file.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "engine/core/files.h"
#include "support/folders.h"
#include "synth/files.h"
#include "synth/render.h"

namespace ember::synth {
namespace {

constexpr float kLongestEffect = 7;  // seconds
constexpr float kShortestTrack = 30;

/// Checks what the build has rendered from the game's own recipes.
class RenderedSounds : public testing::Test {
protected:
    RenderedSounds() {
        std::vector<std::filesystem::path> paths(
            std::filesystem::directory_iterator(InSources("assets/sounds")), {});
        // A directory is listed in no particular order.
        std::ranges::sort(paths);
        recipes = ReadRecipeFiles(paths);
    }

    static std::string Wav(const std::string& name) {
        return ReadFile(InBuild("rendered/sounds/" + name + ".wav"));
    }

    static Samples Load(const std::string& name) {
        constexpr size_t kHeaderBytes = 44;
        const std::string bytes = Wav(name);
        Samples samples((bytes.size() - kHeaderBytes) / 2);
        const char* pair = bytes.data() + kHeaderBytes;
        for (float& sample : samples) {
            // The low byte comes first: ff 7f makes 32767, which is 1.0. The masks are needed
            // where char is signed, or a negative low byte would overwrite the high one.
            sample = static_cast<std::int16_t>((pair[0] & 0xff) | (pair[1] & 0xff) << 8) / 32767.0f;
            pair += 2;
        }
        return samples;
    }

    std::map<std::string, Recipe> recipes;
};

/// The largest move from one sample to the next.
float SteepestStep(std::span<const float> samples) {
    float steepest = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    return steepest;
}

TEST_F(RenderedSounds, AreEvenlyLoudAndNeitherClipNorClick) {
    // With no recipes the loop would check nothing and pass.
    ASSERT_FALSE(recipes.empty());
    for (const auto& [name, recipe] : recipes) {
        SCOPED_TRACE(name);
        const Samples samples = Load(name);
        // The pieces cut from either end below need at least their own length of samples.
        ASSERT_GT(samples.size(), SampleCount(0.05));
        const std::span all(samples);
        const float loudness = Loudness(all);

        EXPECT_NEAR(loudness, recipe.loudness, 2) << "its peaks hold it down: add drive or soften the attack";
        // Loops may be 8 quieter than single effects.
        EXPECT_GT(loudness, recipe.loop > 0 ? -29 : -21);
        EXPECT_LT(loudness, -11);
        EXPECT_LT(Peak(all), 0.9f);
        // The sum starts from a double, so that it does not lose precision over many samples. A
        // mean away from 0 would be a constant offset.
        EXPECT_NEAR(std::reduce(all.begin(), all.end(), 0.0) / all.size(), 0, 0.001);
        // A sound that starts far from 0 jumps out of silence with a click.
        EXPECT_LT(Peak(all.first(1)), 0.01f);
        if (recipe.loop > 0) {
            const size_t near = SampleCount(0.005);
            // In a loop the first sample follows the last, so that jump may be hardly steeper than
            // the steps within 5 ms of the seam.
            EXPECT_LE(std::abs(all.front() - all.back()),
                      1.2f * std::max(SteepestStep(all.first(near)), SteepestStep(all.last(near))));
        } else {
            EXPECT_LT(Peak(all.last(8)), 0.001f);
            EXPECT_GT(Peak(all.first(std::min(all.size(), SampleCount(0.1)))), 0.01f) << "it starts late";
            EXPECT_LT(all.size(), SampleCount(kLongestEffect));
        }
    }
}

TEST_F(RenderedSounds, IncludeLongTracksThatStayBelowTheEffectsAndNeverFallSilent) {
    for (const std::string name : {"BG", "BGArenaNew", "BGArenaOld"}) {
        SCOPED_TRACE(name);
        const Samples samples = Load(name);
        EXPECT_GE(samples.size(), SampleCount(kShortestTrack));
        EXPECT_LT(Loudness(samples), kEffectLoudness - 4);
        const size_t second = SampleCount(1);
        // Only whole seconds are measured: a track of 30.5 seconds gets 30 checks, and its last
        // half second none.
        for (size_t start = 0; start + second <= samples.size(); start += second) {
            EXPECT_GT(Loudness(std::span(samples).subspan(start, second)), kMusicLoudness - 12)
                << start / second;
        }
    }
}

TEST_F(RenderedSounds, FitTheirShareOfTheDownload) {
    size_t bytes = 0;
    for (const auto& [name, recipe] : recipes) bytes += Wav(name).size();
    EXPECT_LT(bytes, 18'000'000u);
}

TEST_F(RenderedSounds, ComeOutTheSameEachTime) {
    const std::string name = "FallingRock";  // it has noise and scattered pebbles
    // The tolerance leaves room for rounding to 16 bits, where one step is about 0.00003.
    // Pointwise also demands equal lengths.
    EXPECT_THAT(Render(recipes.at(name)), testing::Pointwise(testing::FloatNear(1e-4f), Load(name)));
}

}  // namespace
}  // namespace ember::synth
