#pragma once

#include <span>
#include <vector>

namespace ember::synth {

/// Keeps all the highs that a game needs, at three quarters of the size of CD quality.
inline constexpr int kSampleRate = 32000;

/// Mono sound; full scale is -1..1.
using Samples = std::vector<float>;

size_t SampleCount(double seconds);
float FromDecibels(float decibels);

/// Adds `source` to `mix` from `offset` on; the mix grows to hold it.
void MixInto(Samples& mix, std::span<const float> source, float gain = 1, size_t offset = 0);
void Scale(Samples& samples, float gain);
float Peak(std::span<const float> samples);

/// How loud the loudest tenth of a second seems, in decibels. A full-scale sine of 500 Hz has about -3.
float Loudness(std::span<const float> samples);

/// A two-pole filter (state variable) that stays stable while its cutoff moves.
class Filter {
public:
    struct Output {
        float low;
        float band;  // at the cutoff as loud as the input
        float high;
    };
    static constexpr float kFlat = 0.707f;

    explicit Filter(float hertz = 1000, float resonance = kFlat) { Tune(hertz, resonance); }

    void Tune(float hertz, float resonance);

    Output Process(float input) {
        const float high = (input - (damping + slope) * bandState - lowState) * scale;
        const float band = bandState + slope * high;
        const float low = lowState + slope * band;
        bandState = band + slope * high + kAboveDenormal;
        lowState = low + slope * band;
        return {low, band * damping, high};
    }

private:
    /// Keeps a filter that rings out of the tiny numbers on which processors crawl.
    static constexpr float kAboveDenormal = 1e-15f;

    float slope = 0;
    float damping = 0;
    float scale = 0;
    float bandState = 0;
    float lowState = 0;
};

}  // namespace ember::synth
