#include "synth/render.h"

#include "synth/space.h"

namespace ember::synth {
namespace {

/// Everything that is played, and the shares of it that go to the room and to the echo.
struct Buses {
    Samples dry;
    Samples toReverb;
    Samples toEcho;
};

void Play(const Layer& layer, RandomStream& random, Buses& buses) {
    // A track plays the same few notes over and over.
    std::map<std::pair<float, size_t>, Samples> played;
    for (const Layer::Hit& hit : layer.hits) {
        Samples& note = played[{hit.shift, SampleCount(hit.length)}];
        if (note.empty()) note = layer.Play(hit.shift, hit.length, random);
        const float gain = hit.level * FromDecibels(layer.gain);
        const size_t offset = SampleCount(hit.start);
        MixInto(buses.dry, note, gain, offset);
        if (layer.reverb > 0) MixInto(buses.toReverb, note, gain * layer.reverb, offset);
        if (layer.echo > 0) MixInto(buses.toEcho, note, gain * layer.echo, offset);
    }
}

Samples Mix(const Recipe& recipe) {
    Buses buses;
    RandomStream random(1);
    for (const Layer& layer : recipe.layers) Play(layer, random, buses);
    Samples mix = std::move(buses.dry);
    if (!buses.toReverb.empty()) MixInto(mix, Reverb(buses.toReverb, recipe.room));
    if (!buses.toEcho.empty()) MixInto(mix, Echo(buses.toEcho, recipe.echoTime));
    return mix;
}

/// Takes out any offset, and the rumble that no loudspeaker plays.
void RemoveSubsonics(Samples& samples) {
    samples.resize(samples.size() + SampleCount(0.1));  // for the filter to settle
    Filter filter(30);
    for (float& sample : samples) sample = filter.Process(sample).high;
}

/// What rings on past the end is laid over the start, just as it would be heard on the second time round.
Samples Looped(const Samples& samples, size_t length) {
    Samples loop(length);
    for (size_t start = 0; start < samples.size(); start += length) {
        MixInto(loop, std::span(samples).subspan(start, std::min(length, samples.size() - start)));
    }
    // The file starts a moment early, where the wave crosses zero, so that starting it does not click.
    const auto quietest = std::min_element(loop.end() - std::min(length, SampleCount(0.02)), loop.end(),
                                           [](float a, float b) { return std::abs(a) < std::abs(b); });
    std::ranges::rotate(loop, quietest);
    return loop;
}

/// Cuts the tail where it can no longer be heard, and fades what is left of it.
void EndQuietly(Samples& samples) {
    const float inaudible = Peak(samples) * FromDecibels(-50);
    while (!samples.empty() && std::abs(samples.back()) <= inaudible) samples.pop_back();
    const size_t fade = std::min(samples.size(), SampleCount(0.01));
    for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

}  // namespace

Samples Render(const Recipe& recipe) {
    Samples samples = Mix(recipe);
    RemoveSubsonics(samples);
    if (recipe.loop > 0) samples = Looped(samples, SampleCount(recipe.loop));
    else EndQuietly(samples);
    if (Peak(samples) > 0)
        Scale(samples, std::min(FromDecibels(recipe.loudness - Loudness(samples)), kCeiling / Peak(samples)));
    return samples;
}

}  // namespace ember::synth
