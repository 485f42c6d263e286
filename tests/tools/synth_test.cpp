/*
 * Checks the synthesiser from recipe text to sound. Short YAML recipes are parsed, rendered to
 * samples and then cut into windows of seconds, where the level of one frequency is held against
 * the window's peak. The loudness test makes its own sines instead, and the last two tests stop at
 * the parsed recipe or at its error and render nothing.
 */
#include <gmock/gmock.h>

#include "engine/core/math.h"
#include "synth/render.h"

namespace ember::synth {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatNear;

// Only the first recipe is returned, so the text must define at least one. The name given here is
// what the error messages start with.
Recipe RecipeOf(const std::string& yaml) {
    return ReadRecipes({Data::Parse(yaml, "test.yaml")}).begin()->second;
}

Samples RenderEffect(const std::string& recipe) { return Render(RecipeOf("sounds: {Test: " + recipe + "}")); }

// The result is a view into the samples, which must outlive it, and the range must lie within
// them.
std::span<const float> Between(const Samples& samples, double from, double to) {
    return std::span(samples).subspan(SampleCount(from), SampleCount(to - from));
}

/// The level of one frequency in the samples.
double LevelAt(std::span<const float> samples, double hertz) {
    // Summing against both a cosine and a sine makes the result independent of the tone's phase.
    double inPhase = 0;
    double across = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double angle = 2 * std::numbers::pi * hertz * i / kSampleRate;
        inPhase += samples[i] * std::cos(angle);
        across += samples[i] * std::sin(angle);
    }
    // Over whole periods a sine of amplitude A sums to A * n / 2, so doubling and dividing by n
    // gives A back: 0.5 over 1000 samples sums to 250, and 2 * 250 / 1000 is 0.5. The span must
    // not be empty.
    return 2 * std::hypot(inPhase, across) / samples.size();
}

TEST(Synth, PlaysNotesInTuneAndOnTime) {
    const Samples sound = RenderEffect("{layers: [{notes: A4 - . C#6, step: 0.25, at: 0.1}]}");

    // With steps of 0.25 s from 0.1 s on, A4 and its hold fill 0.1 to 0.6, the rest lasts until
    // 0.85 and C#6 ends at 1.1. The windows keep clear of each onset, and the silent one also of
    // the release.
    const auto first = Between(sound, 0.11, 0.6);
    const auto second = Between(sound, 0.86, 1.1);
    EXPECT_LT(Peak(Between(sound, 0, 0.099)), 0.001);
    // A pure tone's level equals its peak, so a wrong pitch or strong overtones would fall short
    // of 95 percent.
    EXPECT_GT(LevelAt(first, 440), 0.95 * Peak(first));
    EXPECT_LT(Peak(Between(sound, 0.66, 0.849)), 0.001);
    EXPECT_GT(LevelAt(second, 1108.73), 0.95 * Peak(second));
    EXPECT_NEAR(sound.size(), SampleCount(1.12), SampleCount(0.005));
}

TEST(Synth, MeasuresLoudnessAsTheEarDoes) {
    const auto loudnessOfSine = [](float hertz) {
        Samples sine(SampleCount(0.3));
        for (size_t i = 0; i < sine.size(); ++i) sine[i] = std::sin(2 * kPi * hertz * i / kSampleRate);
        return Loudness(sine);
    };
    // A full-scale sine has a mean square of one half, about -3 dB. The measure must leave 500 Hz
    // there, raise 6000 Hz by about 4 and push 30 Hz far down.
    EXPECT_NEAR(loudnessOfSine(500), -3, 0.5);
    EXPECT_NEAR(loudnessOfSine(6000), 1, 0.5);
    EXPECT_LT(loudnessOfSine(30), -15);
}

TEST(Synth, KeepsTheOvertonesOfHighNotesFromFoldingBack) {
    const Samples sound = RenderEffect("{layers: [{wave: Saw, pitch: 3100, length: 0.5}]}");
    const auto held = Between(sound, 0.1, 0.4);
    // The ninth overtone lies beyond what the sample rate can hold; unchecked, it comes back at a ninth.
    EXPECT_LT(LevelAt(held, kSampleRate - 9 * 3100), LevelAt(held, 3100) / 100);
}

TEST(Synth, WrapsWhatRingsPastTheEndOfALoopIntoItsStart) {
    const Samples loop = RenderEffect("{loop: 1, layers: [{pitch: 443.3, at: 0.8, length: 0.5}]}");

    ASSERT_EQ(loop.size(), SampleCount(1));
    Samples twice = loop;
    // The second copy starts where the first ends, so the seam at 1 s sounds as it does in a
    // repeating loop.
    MixInto(twice, loop, 1, loop.size());
    const auto acrossTheSeam = Between(twice, 0.85, 1.28);
    // The tone has run 0.2 * 443.3 = 88.66 cycles by the seam. A tail that began afresh there
    // would be out of phase and pull the level down.
    EXPECT_GT(LevelAt(acrossTheSeam, 443.3), 0.98 * Peak(loop));
    EXPECT_LT(Peak(Between(loop, 0.4, 0.79)), 0.001);
}

TEST(Synth, ArrangesATrackFromChordsPatternsAndSections) {
    const Recipe track = RecipeOf(R"(
        tracks:
          Test:
            tempo: 120
            swing: 0.1
            band: {bass: {pitch: C2}, drum: {}, pad: {pitch: C4}}
            order: [verse, quiet]
            sections:
              verse: {chords: Am | F G7, bass: 1 - . 10, drum: ". | . x . . . . . ."}
              quiet: {like: verse, chords: Am, bass: , drum: , pad: all}
    )");
    const auto hit = [](double start, float length, float shift) {
        return FieldsAre(testing::DoubleNear(start, 1e-6), FloatNear(length, 1e-5), shift, testing::_);
    };

    // At tempo 120 a bar of four beats lasts 2 s, so two bars of verse and one of quiet make 6 s.
    EXPECT_DOUBLE_EQ(track.loop, 6);
    ASSERT_EQ(track.layers.size(), 3u);
    // Shifts are semitones above C. The one-bar pattern repeats in the second bar, and step 10 is
    // the chord's third an octave up: 9 + 3 + 12 = 24 over Am, 7 + 4 + 12 = 23 over G7. The blank
    // bass in quiet replaces the inherited one, so nothing follows 4 s.
    EXPECT_THAT(track.layers[0].hits,
                ElementsAre(hit(0, 1, 9), hit(1.5, 0.5, 24), hit(2, 1, 5), hit(3.5, 0.5, 23)));
    // The second of eight steps would fall at 2.25 s. Swing delays it by a tenth of a beat, 0.05
    // s, and the hit still ends at 2.5 s.
    EXPECT_THAT(track.layers[1].hits, ElementsAre(hit(2.3, 0.2, 0)));
    EXPECT_THAT(track.layers[2].hits, ElementsAre(hit(4, 2, 9), hit(4, 2, 0), hit(4, 2, 4)));
}

TEST(Synth, PointsAtTheLineOfAMistake) {
    const auto layer = [](std::string text) { return "sounds:\n A:\n  layers:\n  - " + text; };
    const auto section = [](std::string text) {
        return "tracks:\n A:\n  {tempo: 90, band: {lead: {}}, order: [a], sections:\n   {a: {" + text + "}}}";
    };
    // Each text is laid out so that its mistake stands on the fourth line, which the check below
    // relies on. A new case must keep to that.
    const std::pair<std::string, std::string> cases[] = {
        {layer("{pich: 440}"), "no field 'pich'"},
        {layer("{use: tuba}"), "unknown instrument 'tuba'"},
        {layer("{pitch: [C4, H4]}"), "expected a note or a frequency, not 'H4'"},
        {layer("{attack: 0}"), "expected a number above 0"},
        {layer("{vowels: ay}"), "'y' is not one of the vowels"},
        {layer("{notes: C4 3}"), "cannot play '3'"},
        {layer("{notes: . .}"), "plays nothing"},
        {"sounds:\n A:\n  trim: 0\n  layers: []", "no layers"},
        {"sounds:\n A: {layers: [{}]}\ntracks:\n A: {tempo: 90, band: {}, order: [a], sections: {a: {chords: "
         "C}}}",
         "'A' is given twice"},
        {section("chords: Cx"), "unknown chord 'Cx'"},
        {section("chords: C, lead: 7"), "cannot play '7'"},
        {section("chords: C, flute: x"), "the band has no 'flute'"},
        {section("chords: C | G, lead: x | x . x . x . x"), "bar 2 has 7 steps"},
        {section("chords: C | G | F, lead: x | x"), "2 bars do not fill a section of 3"},
        {section("like: b"), "unknown section 'b'"},
    };
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT([&text = yaml] { RecipeOf(text); },
                    testing::ThrowsMessage<Fault>(
                        AllOf(testing::StartsWith("test.yaml:4"), testing::HasSubstr(message))))
            << yaml;
    }
}

}  // namespace
}  // namespace ember::synth
