/*
 * Turns a voice's settings into the samples of one note. Play renders the note through a
 * Performance, then evens out its loudness. Rendering goes block by block: pitch, filters and
 * overtones are set first, then each sample passes from the oscillator through the filters and is
 * scaled by the envelope. Phase and filters carry over between samples, so a Performance renders
 * one note, from start to end.
 */
#include "synth/voice.h"

namespace ember::synth {
namespace {

/// Curves and envelopes are worked out once for this many samples.
constexpr size_t kBlock = 16;
/// A decay ends at e to the minus this, 43 dB down.
constexpr float kDecayDepth = 5;

// Subtracts in double before narrowing, so that the phase stays precise late in a long note.
float Fraction(double cycles) { return static_cast<float>(cycles - std::floor(cycles)); }

float Sine(double cycles) { return std::sin(2 * kPi * Fraction(cycles)); }

/// A sawtooth whose jump is rounded over two samples, which keeps its overtones from folding back.
float Saw(double cycles, float step) {
    const float phase = Fraction(cycles);
    const auto rounding = [step](float fromJump) {
        const float nearness = std::max(1 - fromJump / step, 0.0f);
        return nearness * nearness;
    };
    // Within one step of the jump the line is pulled towards zero, so both sides meet there. With
    // step 0.1, phase 0.95 gives 0.9 - 0.25 = 0.65.
    return 2 * phase - 1 + rounding(phase) - rounding(1 - phase);
}

/// The state of one note while it sounds.
class Performance {
public:
    Performance(const Voice& played, float semitones, float seconds, RandomStream& noiseSource)
        : voice(played), shift(semitones), held(seconds), random(noiseSource) {}

    Samples Render() {
        Samples samples(SampleCount(held + voice.release));
        float level = 0;
        for (size_t start = 0; start < samples.size(); start += kBlock) {
            const size_t end = std::min(start + kBlock, samples.size());
            const float time = static_cast<float>(end) / kSampleRate;
            Tune(time);
            // The level runs straight from the last block's envelope to this one's, since a jump
            // at each block would be audible. The final block can be shorter, hence the division
            // by its real length.
            const float change = (Envelope(time) - level) / (end - start);
            for (size_t i = start; i < end; ++i) samples[i] = Filtered(Source()) * (level += change);
        }
        return samples;
    }

private:
    // Goes past 1 after the sweep or during the release: a sweep of 0.1 gives 3 at 0.3 seconds.
    // Without a sweep, `held` must be above zero.
    float Progress(float time) const { return time / (voice.sweep > 0 ? voice.sweep : held); }

    float Envelope(float time) const {
        // The release factor is clamped to 1 until `held`, then falls to 0: with a release of 0.02
        // it is 0.5 at 0.01 past the end. As a product, it also fades a note that ends during its
        // attack.
        float level = Clamp01(time / voice.attack) * Clamp01(1 - (time - held) / voice.release);
        if (voice.decay > 0) level *= Lerp(voice.sustain, 1.0f, std::exp(-kDecayDepth * time / voice.decay));
        if (voice.swell) level *= voice.swell.At(Progress(time));
        // The quarter cycle starts the tremolo at full level; a depth of 0.4 then swings it
        // between 1 and 0.6.
        return level * (1 - voice.tremolo.depth * (0.5f - 0.5f * Sine(voice.tremolo.rate * time + 0.25)));
    }

    void Tune(float time) {
        const float progress = Progress(time);
        const float vibrato = voice.vibrato.depth * Sine(voice.vibrato.rate * time);
        step = ToHertz(voice.pitch.At(progress) + shift + vibrato) / kSampleRate;
        if (voice.fm.depth) fmCycles = voice.fm.depth.At(progress) / (2 * kPi);
        if (voice.lowpass) lowpass.Tune(ToHertz(voice.lowpass.At(progress)), voice.resonance);
        if (voice.highpass) highpass.Tune(ToHertz(voice.highpass.At(progress)), Filter::kFlat);
        if (voice.bandpass) bandpass.Tune(ToHertz(voice.bandpass.At(progress) + shift), voice.resonance);
        for (size_t i = 0; i < mouth.size() && Speaks(); ++i) {
            mouth[i].Tune(voice.vowels.formants[i].At(progress) * voice.throat, 5 + 2 * i);
        }
        overtones.clear();
        for (const auto [ratio, level] : voice.partials) {
            // Overtones above half the sample rate would fold back as false pitches. The choice is
            // made anew for each block because the pitch moves: at step 0.01, ratio 40 stays and
            // 50 goes.
            if (ratio * step < 0.45f)
                overtones.push_back({ratio, level * std::exp(-voice.damping * ratio * time)});
        }
    }

    bool Speaks() const { return static_cast<bool>(voice.vowels.formants[0]); }

    float Oscillator(double cycles) {
        switch (voice.wave) {
            case Wave::Sine: return Sine(cycles);
            case Wave::Triangle: return 1 - 4 * std::abs(Fraction(cycles + 0.25) - 0.5f);
            case Wave::Saw: return Saw(cycles + 0.5, step);
            // Two saws half a cycle apart cancel their slopes, which leaves 1 and -1 with both
            // edges rounded.
            case Wave::Square: return Saw(cycles + 0.5, step) - Saw(cycles, step);
            case Wave::Noise: return random.Range(-1, 1);
        }
        return 0;
    }

    float Source() {
        phase += step;
        const double bent = fmCycles == 0 ? phase : phase + fmCycles * Sine(phase * voice.fm.ratio);
        float sample = Oscillator(bent);
        if (voice.detune > 0)
            sample += 0.5f * (Oscillator(bent * spread + 0.3) + Oscillator(bent / spread + 0.8));
        // Partials follow the plain phase, so neither fm nor detune affects them.
        for (const auto [ratio, level] : overtones) sample += level * Sine(phase * ratio);
        if (voice.breath > 0) sample += voice.breath * random.Range(-1, 1);
        // A drive of 0 has to skip tanh, which would silence the note.
        return voice.drive > 0 ? std::tanh(sample * voice.drive) : sample;
    }

    float Filtered(float sample) {
        if (Speaks()) {
            // Neighbouring resonances take opposite signs, or they would cancel between their peaks.
            sample = mouth[0].Process(sample).band - mouth[1].Process(sample).band +
                     0.6f * mouth[2].Process(sample).band;
        }
        if (voice.bandpass) sample = bandpass.Process(sample).band;
        if (voice.highpass) sample = highpass.Process(sample).high;
        return voice.lowpass ? lowpass.Process(sample).low : sample;
    }

    const Voice& voice;
    const float shift;
    const float held;
    RandomStream& random;
    // Computed from `voice`, which must therefore stay declared above it.
    const double spread = std::exp2(voice.detune / 12);
    double phase = 0;  // cycles since the start
    float step = 0;    // cycles per sample
    float fmCycles = 0;
    std::vector<Vec2> overtones;  // the partials that fit the sample rate, at their present levels
    Filter lowpass;
    Filter highpass;
    Filter bandpass;
    std::array<Filter, 3> mouth;
};

}  // namespace

void Decode(const Data& data, Wobble& wobble) {
    if (!data.IsList() || data.Items().size() != 2) data.Fail("expected [rate, depth]");
    wobble = {data.Items()[0].As<float>(), data.Items()[1].As<float>()};
}

void Decode(const Data& data, Vowels& vowels) {
    constexpr std::string_view kLetters = "aeiou";
    constexpr float kFormants[][3] = {
        {780, 1200, 2600}, {530, 1850, 2550}, {300, 2250, 3000}, {520, 860, 2450}, {320, 780, 2300}};
    for (const char letter : data.Text()) {
        const size_t vowel = kLetters.find(letter);
        // The table lookup below relies on Fail not returning, as `vowel` would be out of range.
        if (vowel == kLetters.npos) data.Fail("'{}' is not one of the vowels {}", letter, kLetters);
        for (size_t i = 0; i < vowels.formants.size(); ++i)
            vowels.formants[i].points.push_back(kFormants[vowel][i]);
    }
}

void Modulator::Describe(Schema<Modulator>& schema) {
    schema.Field("ratio", &Modulator::ratio).Field("depth", &Modulator::depth);
}

void Voice::Describe(Schema<Voice>& schema) {
    schema.Field("wave", &Voice::wave)
        .Field("pitch", &Voice::pitch)
        .Field("vibrato", &Voice::vibrato)
        .Field("detune", &Voice::detune)
        .Field("partials", &Voice::partials)
        .Field("damping", &Voice::damping)
        .Field("fm", &Voice::fm)
        .Field("breath", &Voice::breath)
        .Field("drive", &Voice::drive)
        .Field("vowels", &Voice::vowels)
        .Field("throat", &Voice::throat)
        .Field("lowpass", &Voice::lowpass)
        .Field("highpass", &Voice::highpass)
        .Field("bandpass", &Voice::bandpass)
        .Field("resonance", &Voice::resonance)
        .Field("length", &Voice::length)
        .Field("sweep", &Voice::sweep)
        .Field("attack", &Voice::attack)
        .Field("decay", &Voice::decay)
        .Field("sustain", &Voice::sustain)
        .Field("release", &Voice::release)
        .Field("swell", &Voice::swell)
        .Field("tremolo", &Voice::tremolo);
}

float Voice::HeldFor(float noteLength) const {
    if (length > 0) return length;
    // A sound that decays to nothing plays out in full: with a decay of 0.8 and no sustain, a note
    // of 0.25 is held for 0.8. With some sustain it is held for 0.25.
    const bool ringsOut = decay > 0 && sustain == 0;
    return ringsOut ? decay : noteLength;
}

Samples Voice::Play(float shift, float held, RandomStream& random) const {
    Samples samples = Performance(*this, shift, held, random).Render();
    // Measured on the finished note, so drive, filters and envelope are all accounted for: a note
    // at -18 dB is raised by 18.
    Scale(samples, FromDecibels(-Loudness(samples)));
    return samples;
}

}  // namespace ember::synth
