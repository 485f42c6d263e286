/*
 * Basic arithmetic on sample buffers: converting times and decibels, mixing, and measuring.
 * Loudness weighs the sound with two filters before it measures, and Tune works out the factors
 * that Filter::Process applies to each sample.
 */
#include "synth/samples.h"

#include "engine/core/math.h"

namespace ember::synth {

// Rounds to the nearest sample: 0.1 seconds are 3200. The time must not be negative, as the result
// is unsigned.
size_t SampleCount(double seconds) { return std::lround(seconds * kSampleRate); }

float FromDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }

void MixInto(Samples& mix, std::span<const float> source, float gain, size_t offset) {
    // Grows before the pointer is taken, since growing may move the buffer. `source` must not be a
    // view into `mix` for the same reason.
    mix.resize(std::max(mix.size(), offset + source.size()));
    float* target = mix.data() + offset;
    for (const float sample : source) *target++ += sample * gain;
}

void Scale(Samples& samples, float gain) {
    for (float& sample : samples) sample *= gain;
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Loudness(std::span<const float> samples) {
    // The ear misses the deepest bass, and hears everything above 2 kHz some 4 dB louder.
    Filter bass(60, 0.5f);
    Filter presence(1500);
    Samples window(SampleCount(0.1));
    double energy = 0;
    // Above 0 so that the logarithm of silence stays finite.
    double loudest = 1e-20;
    size_t oldest = 0;
    for (const float sample : samples) {
        const float audible = bass.Process(sample).high;
        const Filter::Output split = presence.Process(audible);
        const float heard = split.low + 1.26f * split.band + 1.58f * split.high;
        // A running sum: the newest square replaces the one from 0.1 seconds ago. The window
        // starts out silent, so a steady sound of 0.05 seconds measures about 3 decibels lower
        // than a long one.
        energy += heard * heard - window[oldest];
        window[oldest] = heard * heard;
        if (++oldest == window.size()) oldest = 0;
        loudest = std::max(loudest, energy);
    }
    return 10 * std::log10(loudest / window.size());
}

void Filter::Tune(float hertz, float resonance) {
    // The tangent runs off to infinity at half the sample rate, so the cutoff stops at 0.47 of it,
    // or 15040 Hz.
    slope = std::tan(kPi * std::min(hertz / kSampleRate, 0.47f));
    damping = 1 / resonance;
    // Leaves the filter's two states alone, so the cutoff can change in the middle of a sound.
    scale = 1 / (1 + slope * (slope + damping));
}

}  // namespace ember::synth
